/*
 * Scales the fractional points into the rectangle, builds one mesh from them and adds it to the
 * draw list as a single item. The outline's triangles go in before the fill's, so the fill covers
 * the inner half of the band.
 */
#include "engine/ui/ui_polygon.h"

#include <memory>
#include <numbers>

#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

constexpr int kJoinSegments = 10;

}  // namespace

void UiPolygon::Populate(const UiDrawContext& ctx) const {
  const Rect& r = ctx.rect;
  // A rectangle without size would also divide by zero in the uvs.
  if (points.size() < 3 || r.width <= 0 || r.height <= 0) return;
  std::vector<Vec2> outline;
  outline.reserve(points.size());
  for (const Vec2& p : points) outline.push_back({r.x + p.x * r.width, r.y + p.y * r.height});

  auto mesh = std::make_shared<Mesh>();
  if (outlineWidth > 0) {
    Color edge = outlineColor * tint;
    // The outline fades with the shape's own alpha but takes no hue from `color`.
    edge.a *= color.a;
    auto edgeColor = [edge](Vec2) { return edge; };
    const float half = outlineWidth / 2;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % n];
      const Vec2 along = (b - a).normalized();
      // Half a width at right angles to the edge, so the quad straddles it.
      const Vec2 side = Vec2{-along.y, along.x} * half;
      ui_geometry::AddConvex(*mesh, {a - side, b - side, b + side, a + side}, edgeColor, nullptr);
      std::vector<Vec2> rim;
      // The last step repeats the first point, which closes the disc because AddFan leaves its rim
      // open. The disc fills the gap between two edges' quads.
      for (int k = 0; k <= kJoinSegments; ++k) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kJoinSegments;
        rim.push_back(a + Vec2{std::cos(t), std::sin(t)} * half);
      }
      ui_geometry::AddFan(*mesh, a, rim, edgeColor, nullptr);
    }
  }
  const Color fill = drawnColor();
  const int first = static_cast<int>(mesh->vertices.size());
  for (const Vec2& p : outline) {
    mesh->vertices.push_back({p, 0});
    mesh->colors.push_back(fill);
    mesh->uv.push_back({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
  }
  // Triangulate counts from 0, while the fill's vertices follow the outline's.
  for (int index : ui_geometry::Triangulate(outline)) mesh->triangles.push_back(first + index);

  DrawItem item = MakeItem(ctx, DrawItem::Kind::Mesh);
  item.mesh = std::move(mesh);
  ctx.list->Add(std::move(item));
}

}  // namespace engine
