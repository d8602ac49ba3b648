/*
 * DrawStraight checks that the fighter is aiming, StraightDots walks the shot's path into points,
 * and Draw turns the points into one mesh for the current frame. Nothing is kept between frames.
 */
#include "forces/aim_preview.h"

#include <memory>

#include "battle/const.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "forces/base_plant.h"

namespace aim_preview {

Bounds FieldBounds() {
  // Row 8 gives the lowest y and row -1 the highest, as rows count downwards.
  return {PathClass::XToCellCenterX(12), PathClass::YToCellCenterY(8),
          PathClass::YToCellCenterY(-1)};
}

std::vector<engine::Vec2> StraightDots(engine::Vec3 from, engine::Vec3 direction,
                                       const Bounds& bounds) {
  std::vector<engine::Vec2> dots;
  // Written as a negation so that a NaN is refused too.
  if (!(direction.x > 0)) return dots;
  // Starts at 1, so no dot sits on the mouth itself. Multiplying by `i` keeps rounding errors from
  // adding up.
  for (int i = 1; i <= kMaxDots; ++i) {
    const engine::Vec3 p = from + direction * (kStraightStep * static_cast<float>(i));
    // No left bound is needed, since x only grows.
    if (p.x > bounds.maxX || p.y < bounds.minY || p.y > bounds.maxY) break;
    dots.push_back(p.xy());
  }
  return dots;
}

void Draw(const std::vector<engine::Vec2>& dots) {
  engine::DrawList* list = engine::DrawList::current();
  if (!list || dots.empty()) return;
  auto mesh = std::make_shared<engine::Mesh>();
  const float h = 0.08f * CONST::CHARACTER_SIZE_MULTIPLIER;
  for (engine::Vec2 d : dots)
    mesh->AddQuad({d.x - h, d.y - h, 0}, {d.x + h, d.y - h, 0}, {d.x + h, d.y + h, 0},
                  {d.x - h, d.y + h, 0});
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Mesh;
  item.z = 0;
  // The corners are already in world units, so the transform changes nothing.
  item.transform = engine::Affine::TRS({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  item.mesh = std::move(mesh);
  if (const engine::Material* m = Prefabs::mat()) item.material = *m;
  item.color = engine::Color::white();
  item.owner = "AimPreview";
  list->Add(std::move(item));
}

void DrawStraight(const BasePlant& plant, const Bounds& bounds) {
  if (plant.phase() != PLANT_PHASE::AIM_LOOP) return;
  Draw(StraightDots(plant.MouthPosition(), plant.AimDirection(), bounds));
}

}  // namespace aim_preview
