// The orthographic camera: the world is `orthographicSize` × 2 units high (6.4 for the
// battle), landscape, centred on the camera's position. It converts between screen pixels
// (origin lower-left, y up) and world points, and runs its after-render callbacks once the
// frame is drawn (the battle draws its aim lines there).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Camera : public Component {
 public:
  using Callback = std::function<void()>;
  using CallbackId = int;

  float orthographicSize = 3.2f;
  Color backgroundColor{0.2f, 0.3f, 0.4f, 1};

  // The camera of the frame: the first active camera made (nullptr when none).
  static Camera* main();

  // World units per screen pixel.
  float pixelSize() const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  CallbackId AddAfterRender(Callback callback);
  void RemoveAfterRender(CallbackId id);
  // Runs the after-render callbacks (the renderer calls it after each frame).
  void RunAfterRender();

 private:
  std::vector<std::pair<CallbackId, Callback>> afterRender_;
  CallbackId nextId_ = 1;
};

}  // namespace engine
