// Builds the frame's draw list from the world: every active renderable adds its items, the
// list is sorted far to near, then the main camera's after-render callbacks add their lines.
// The headless backend stops there and keeps the list; the SDL backend then rasterises it.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class World;

class FrameRenderer {
 public:
  // Fills `list()` for the world's current state.
  void BuildFrame(World& world);
  const DrawList& list() const { return list_; }

 private:
  DrawList list_;
};

}  // namespace engine
