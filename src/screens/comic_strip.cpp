/*
 * Runs a comic from one clock. Each Tick adds the frame time, works out the page that is due,
 * starts the credits, moves the bar and finally asks CameraHorFOV to leave. Show alone changes
 * page_, so the panel on screen and its caption stay together.
 */
#include "screens/comic_strip.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/renderable.h"
#include "engine/ui/text.h"
#include "screens/camera_hor_fov.h"
#include "screens/linear_fill_mesh.h"

// Switches all panels off first, as Show hides only the page that was up before.
void ComicStrip::OnFirstFrame() {
  for (const Page& p : pages)
    if (engine::Object* o = p.panel.get()) o->SetActive(false);
  if (engine::Object* roll = credits.get()) roll->SetActive(false);
  Show(0);
}

void ComicStrip::Show(int index) {
  if (index >= static_cast<int>(pages.size())) return;
  if (page_ >= 0)
    if (engine::Object* old = pages[static_cast<size_t>(page_)].panel.get()) old->SetActive(false);
  page_ = index;
  const Page& p = pages[static_cast<size_t>(index)];
  if (engine::Object* o = p.panel.get()) o->SetActive(true);
  if (engine::Text* label = caption.get()) label->text = p.caption;
}

void ComicStrip::DimPanel() {
  // The last panel steps back under the credits so that their words read well.
  if (page_ < 0) return;
  engine::Object* panel = pages[static_cast<size_t>(page_)].panel.get();
  if (!panel) return;
  const engine::Color dim{0.42f, 0.4f, 0.5f, 1};
  for (auto* mesh : panel->GetComponentsInChildren<engine::MeshRenderer>(true))
    mesh->material.color = dim;
  for (auto* sprite : panel->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->material.color = dim;
}

void ComicStrip::Tick() {
  if (ended_) return;
  time_ += time().deltaTime;
  const int count = static_cast<int>(pages.size());
  // At 4 s a page, 9 s gives 9 / 4 = 2, the third page. The cap keeps the last panel up during the
  // credits; without pages it gives -1, which equals page_, so Show is not called.
  const int due = std::min(count - 1, static_cast<int>(time_ / pageSeconds));
  if (due != page_) Show(due);
  // The roll being inactive doubles as the mark that the credits have not begun, so this block
  // runs once.
  if (creditsSeconds > 0 && time_ >= pageSeconds * static_cast<float>(count))
    if (engine::Object* roll = credits.get(); roll && !roll->activeSelf()) {
      roll->SetActive(true);
      if (engine::Text* label = caption.get()) label->text.clear();
      DimPanel();
    }
  if (LinearFillMesh* bar = progress.get()) bar->fill = std::min(1.0f, time_ / length());
  if (time_ < length()) return;
  // Keeps later ticks from calling Load again.
  ended_ = true;
  if (CameraHorFOV* leave = camera.get()) leave->Load();
}
