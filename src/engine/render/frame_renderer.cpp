/*
 * The callbacks run after the sort, so their lines stay at the end of the list, behind even the UI
 * items, whatever their z.
 */
#include "engine/render/frame_renderer.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace engine {

void FrameRenderer::BuildFrame(World& world) {
  list_.Clear();
  for (Renderable* r : world.FindAll<Renderable>()) r->Draw(list_);
  list_.Sort();
  DrawList::SetCurrent(&list_);
  if (Camera* camera = Camera::main()) camera->RunAfterRender();
  DrawList::SetCurrent(nullptr);
}

}  // namespace engine
