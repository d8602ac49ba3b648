/*
 * Solves the throw that passes through a given offset and samples its path into guide dots.
 */
#include "forces/lob_shot.h"

#include <cmath>

#include "forces/aim_preview.h"

namespace lob_shot {

std::optional<engine::Vec3> GetVelocity(engine::Vec2 d, float g) {
  if (!(d.x > 0) || !(g < 0)) return std::nullopt;
  // For `d` = (1, 0) and `g` = -10 this gives about (2.94, 1.70), which is back at height 0 after
  // 0.34 seconds, at x = 1.
  const float vx = std::sqrt(d.x * g * -0.8660254f);
  const float vy =
      std::sqrt(g * -0.28867513f) * (std::sqrt(d.x) + d.y * 1.7320508f / std::sqrt(d.x));
  return engine::Vec3(vx, vy, 0);
}

std::vector<engine::Vec2> Dots(engine::Vec3 from, engine::Vec3 v, float g, float maxX, float minY) {
  std::vector<engine::Vec2> dots;
  if (!(v.x > 0)) return dots;
  constexpr float kStep = 0.045f;
  constexpr int kEvery = 10;
  float t = 0;
  for (int step = 0; step < aim_preview::kMaxDots * kEvery; ++step) {
    const engine::Vec2 p(from.x + v.x * t, from.y + (v.y + 0.5f * g * t) * t);
    if (p.x > maxX || p.y < minY) break;
    if (step % kEvery == 0) dots.push_back(p);
    const float vy = v.y + g * t;
    // Dividing by the current speed makes the steps about equal in length, so dots lie about 0.45
    // apart along the curve.
    t += kStep / std::sqrt(v.x * v.x + vy * vy);
  }
  return dots;
}

}  // namespace lob_shot
