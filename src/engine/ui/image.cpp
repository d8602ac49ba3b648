/*
 * Builds an image's draw items: first the shadow, then the image as a plain sprite or as a mesh. A
 * square-cornered, unfilled image of one colour takes the sprite path. Anything else starts from
 * an outline polygon, which is cut to the filled part, with colour and uv worked out from each
 * point's position.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Keeps the centre while each side moves out by `by`, or in when it is negative. Sizes stop at 0:
// width 10 grown by -8 gives 0, not -6.
Rect Grow(const Rect& r, float by) {
  const float w = std::max(r.width + 2 * by, 0.0f), h = std::max(r.height + 2 * by, 0.0f);
  const Vec2 c = r.center();
  return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace

void Image::Populate(const UiDrawContext& ctx) const {
  const Rect& r = ctx.rect;
  if (r.width <= 0 || r.height <= 0) return;
  // A corner can take at most half the shorter side: a 100 by 40 rectangle with radius 30 gets 20.
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(r.width, r.height) / 2);
  PopulateShadow(ctx, radius);

  const Color base = drawnColor();
  const bool filled = type == Type::Filled;
  // The shadow was handled above, so an image filled to nothing can still cast one.
  if (filled && fillAmount <= 0) return;
  if (radius <= 0 && !filled && !topColor) {
    DrawItem item = MakeItem(ctx, DrawItem::Kind::Sprite);
    item.spriteRect = r;
    item.material.texture = sprite;
    item.material.color = base;
    item.material.textureOffset = {uvRect.x, uvRect.y};
    item.material.textureScale = {uvRect.width, uvRect.height};
    ctx.list->Add(std::move(item));
    return;
  }

  const int segments = radius > 0 ? ui_geometry::CornerSegments(radius * ctx.pixelsPerUnit()) : 1;
  std::vector<Vec2> outline = radius > 0 ? ui_geometry::RoundedRect(r, radius, segments)
                                         : std::vector<Vec2>{{r.xMin(), r.yMin()},
                                                             {r.xMax(), r.yMin()},
                                                             {r.xMax(), r.yMax()},
                                                             {r.xMin(), r.yMax()}};
  const Color top = topColor ? *topColor * tint : base;
  // Both lambdas measure against the whole rectangle, so a partial fill uncovers part of the
  // gradient and texture instead of squeezing them into the filled area.
  auto colorAt = [&](Vec2 p) { return Color::Lerp(base, top, (p.y - r.y) / r.height); };
  auto uvAt = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };

  auto mesh = std::make_shared<Mesh>();
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (!filled || amount >= 1) {
    ui_geometry::AddConvex(*mesh, outline, colorAt, uvAt);
  } else if (fillMethod == FillMethod::Radial360) {
    // Origins 0..3: bottom, right, top, left.
    const float start = -kPi / 2 + static_cast<float>(std::clamp(fillOrigin, 0, 3)) * kPi / 2;
    // The sweep is a share of a full turn from the origin's angle: amount 0.25 at origin 1 covers
    // 90 degrees from the right edge.
    const auto rim =
        ui_geometry::RadialRim(outline, r.center(), start, amount * 2 * kPi, fillClockwise);
    ui_geometry::AddFan(*mesh, r.center(), rim, colorAt, uvAt);
  } else {
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    const float lo = horizontal ? r.xMin() : r.yMin();
    const float size = horizontal ? r.width : r.height;
    const bool fromStart = fillOrigin == 0;
    // From the far side the cut moves back: for x from 0 to 200 and amount 0.25, origin 0 cuts at
    // 50 and any other origin at 150.
    const float limit = fromStart ? lo + size * amount : lo + size * (1 - amount);
    ui_geometry::AddConvex(*mesh,
                           ui_geometry::ClipConvex(outline, horizontal ? 0 : 1, limit, fromStart),
                           colorAt, uvAt);
  }
  if (mesh->triangles.empty()) return;
  DrawItem item = MakeItem(ctx, DrawItem::Kind::Mesh);
  item.mesh = std::move(mesh);
  item.material.texture = sprite;
  item.material.textureOffset = {uvRect.x, uvRect.y};
  item.material.textureScale = {uvRect.width, uvRect.height};
  ctx.list->Add(std::move(item));
}

void Image::PopulateShadow(const UiDrawContext& ctx, float radius) const {
  const Shadow* shadow = GetComponent<Shadow>();
  if (!shadow || !shadow->isActiveAndEnabled()) return;
  const float soft = std::max(shadow->softness, 0.0f);
  Rect at = ctx.rect;
  at.x += shadow->effectDistance.x;
  at.y += shadow->effectDistance.y;
  const int segments = ui_geometry::CornerSegments((radius + soft / 2) * ctx.pixelsPerUnit());
  // The fade straddles the shape's edge: softness 16 shrinks the inner rectangle by 8 units a side
  // and grows the outer one by 8.
  const auto inner = ui_geometry::RoundedRect(Grow(at, -soft / 2), radius - soft / 2, segments);
  const auto outer = ui_geometry::RoundedRect(Grow(at, soft / 2), radius + soft / 2, segments);
  Color color = shadow->effectColor;
  // Scaled by the image's own alpha, so the shadow fades together with the image.
  color.a *= drawnColor().a;
  auto mesh = std::make_shared<Mesh>();
  ui_geometry::AddFeathered(*mesh, inner, outer, color);
  DrawItem item = MakeItem(ctx, DrawItem::Kind::Mesh);
  item.owner += " shadow";
  item.mesh = std::move(mesh);
  ctx.list->Add(std::move(item));
}

}  // namespace engine
