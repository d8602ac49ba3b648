/*
 * Turns a draw list into pixel-space vertices and hands them to a raster device between one Begin
 * and one Finish. Draw works out a Target once per frame (view, size, pixels per unit) and passes
 * it to the drawing method for each item's kind. Those methods put corners through the item's
 * transform and then Target::ToPixels, and drop meshes and sprites that lie beside the target.
 * Triangles pass through PushTriangle, which makes the device's vertices and cuts textured ones at
 * texture repeats. Sprites try CopyUpright first and fall back to two triangles.
 */
#include "engine/backend/sdl/sdl_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/raster_device.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

// A vertex on its way to the screen: pixel position (y down), colour and uv (v up).
struct RasterPoint {
  float x, y, r, g, b, a, u, v;
};

namespace {

using P = RasterPoint;
constexpr float kEps = 1e-4f;
constexpr int kMaxRepeatCells = 64;
constexpr float kDefaultLineWidth = 2.5f;

// Moves every attribute by the same fraction, so a cut edge keeps its colour gradient and texture
// mapping.
P Lerp(const P& p, const P& q, float t) {
  return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.r + (q.r - p.r) * t,
          p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t,
          p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
}

// Clamps before scaling, since tints multiply and may leave 0..1. Rounds to nearest: 0.5 gives
// 127.5, stored as 128.
std::uint8_t Byte(float c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
}

// Moves the uv back by whole repeats (du, dv) and turns v from up to down: v 1.25 with dv 1
// becomes 0.25, stored as 0.75.
void Push(std::vector<RasterVertex>& out, const P& p, float du, float dv) {
  out.push_back({p.x, p.y, Byte(p.r), Byte(p.g), Byte(p.b), Byte(p.a), p.u - du, 1 - (p.v - dv)});
}

// Keeps the part of a polygon where `coord(p) * sign >= limit * sign`.
template <class Coord>
std::vector<P> Clip(const std::vector<P>& poly, Coord coord, float limit, float sign) {
  std::vector<P> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P& a = poly[i];
    const P& b = poly[(i + 1) % poly.size()];
    // Signed distances to the limit, at least 0 on the kept side. With limit 1 and sign -1, an
    // edge from u 0.5 to u 1.5 has da 0.5 and db -0.5, so it is cut at t 0.5, where u is 1. The
    // cut is only made when the signs differ, so da - db is not zero.
    const float da = (coord(a) - limit) * sign, db = (coord(b) - limit) * sign;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out;
}

// A textured triangle whose uvs leave 0..1 is cut at the texture's edges and each piece is
// drawn from its own repeat of the texture (devices clamp uvs; the game's looks repeat).
void PushTriangle(std::vector<RasterVertex>& out, const P& a, const P& b, const P& c,
                  bool textured) {
  if (!textured) {
    Push(out, a, 0, 0);
    Push(out, b, 0, 0);
    Push(out, c, 0, 0);
    return;
  }
  const float u0 = std::min({a.u, b.u, c.u}), u1 = std::max({a.u, b.u, c.u});
  const float v0 = std::min({a.v, b.v, c.v}), v1 = std::max({a.v, b.v, c.v});
  // The repeat that holds the smallest uv. The epsilon keeps rounding noise from choosing the
  // repeat before: 0.99995 counts as 1. A triangle that fits this one repeat is only shifted, so
  // uvs 2..3 are pushed as 0..1 without a cut.
  const float cu = std::floor(u0 + kEps), cv = std::floor(v0 + kEps);
  if (u1 <= cu + 1 + kEps && v1 <= cv + 1 + kEps) {
    Push(out, a, cu, cv);
    Push(out, b, cu, cv);
    Push(out, c, cu, cv);
    return;
  }
  // Repeats touched on each axis: u 0.5..2.5 has cu 0 and a ceiling of 3, so 3 columns. The
  // epsilon keeps a triangle that ends on a repeat's edge from adding an empty column.
  const int nu = static_cast<int>(std::ceil(u1 - kEps) - cu);
  const int nv = static_cast<int>(std::ceil(v1 - kEps) - cv);
  // Bounds the clipping work and the vertices one triangle can produce. 8 x 8 repeats are still
  // cut; beyond 64 the triangle goes out whole with its uvs unshifted, and the device clamps them.
  if (nu * nv > kMaxRepeatCells) {
    Push(out, a, 0, 0);
    Push(out, b, 0, 0);
    Push(out, c, 0, 0);
    return;
  }
  auto U = [](const P& p) { return p.u; };
  auto V = [](const P& p) { return p.v; };
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const float lu = cu + static_cast<float>(i), lv = cv + static_cast<float>(j);
      // Starts from the whole triangle for each repeat and keeps what lies inside its four edges.
      // A repeat the triangle misses leaves fewer than three points, and the loop below then
      // pushes nothing.
      std::vector<P> poly{a, b, c};
      poly = Clip(poly, U, lu, 1);
      poly = Clip(poly, U, lu + 1, -1);
      poly = Clip(poly, V, lv, 1);
      poly = Clip(poly, V, lv + 1, -1);
      // A triangle cut by straight lines stays convex, so a fan from its first point covers it:
      // five points give three triangles. All use this repeat's lu and lv, which brings their uvs
      // into 0..1.
      for (size_t k = 2; k < poly.size(); ++k) {
        Push(out, poly[0], lu, lv);
        Push(out, poly[k - 1], lu, lv);
        Push(out, poly[k], lu, lv);
      }
    }
}

}  // namespace

View View::Of(const Camera* camera) {
  View view;
  if (!camera) return view;
  view.center = camera->transform().position().xy();
  view.orthographicSize = camera->orthographicSize;
  view.background = camera->backgroundColor;
  return view;
}

// Turns item units into target pixels (y down).
struct SdlRasterizer::Target {
  View view;
  int width = 0, height = 0;
  float pixelsPerUnit = 1;

  // Screen-space points only have y turned over. World points are measured from the view's centre,
  // which lands mid-target: at 100 pixels per unit on 1280 x 720, a point one unit right of and
  // one above the centre goes to (740, 260). z is ignored.
  Vec2 ToPixels(Vec3 p, bool screenSpace) const {
    if (screenSpace) return {p.x, static_cast<float>(height) - p.y};
    return {(p.x - view.center.x) * pixelsPerUnit + width * 0.5f,
            height * 0.5f - (p.y - view.center.y) * pixelsPerUnit};
  }
  float Scale(bool screenSpace) const { return screenSpace ? 1 : pixelsPerUnit; }
  // Whether points all lie beside the target on one side: what they outline draws nothing, and
  // its picture is not asked for (a walker coming in from beyond the edge gets its picture
  // painted meanwhile).
  bool Beside(const P* points, size_t count) const {
    // All points must be beyond the same edge. A shape with one point left of the target and
    // another above it is kept, as it may still cross a corner. The flags start true, so the count
    // test keeps an empty set from passing as beside.
    bool left = true, right = true, above = true, below = true;
    for (size_t i = 0; i < count; ++i) {
      left = left && points[i].x < 0;
      right = right && points[i].x > static_cast<float>(width);
      above = above && points[i].y < 0;
      below = below && points[i].y > static_cast<float>(height);
    }
    return count > 0 && (left || right || above || below);
  }
};

SdlRasterizer::SdlRasterizer(RasterDevice& device, SdlText* text) : device_(device), text_(text) {}

void SdlRasterizer::Draw(const DrawList& list, const View& view, int width, int height) {
  Target target;
  target.view = view;
  target.width = width;
  target.height = height;
  // orthographicSize is half the visible height: 720 pixels with size 3.6 give 100 pixels per
  // unit. A size of zero or less falls back to 1, which avoids dividing by zero.
  target.pixelsPerUnit = view.orthographicSize > 0 ? height / (2 * view.orthographicSize) : 1;

  device_.Begin(width, height,
                {Byte(view.background.r), Byte(view.background.g), Byte(view.background.b), 255});
  for (const DrawItem& item : list.items()) {
    switch (item.kind) {
      case DrawItem::Kind::Mesh:
        DrawMesh(item, target);
        break;
      case DrawItem::Kind::Sprite:
        DrawSprite(item, target);
        break;
      case DrawItem::Kind::Line:
        DrawLine(item, target);
        break;
      case DrawItem::Kind::Text:
        DrawText(item, target);
        break;
    }
  }
  // Finish comes before EndFrame because EndFrame may free line textures; by then the frame's
  // drawing has been handed over.
  device_.Finish();
  if (text_) text_->EndFrame();
}

void SdlRasterizer::DrawMesh(const DrawItem& item, const Target& target) {
  if (!item.mesh) return;
  const Mesh& mesh = *item.mesh;
  const Material& m = item.material;
  std::vector<P> points(mesh.vertices.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 at = target.ToPixels(item.transform.Apply(mesh.vertices[i]), item.screenSpace);
    // Colours and uvs may be shorter than the vertex list: the remaining vertices are white before
    // the tint, and have uv (0, 0) before scale and offset.
    const Color c = (i < mesh.colors.size() ? mesh.colors[i] : Color::white()) * m.color;
    const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
    points[i] = {at.x,
                 at.y,
                 c.r,
                 c.g,
                 c.b,
                 c.a,
                 uv.x * m.textureScale.x + m.textureOffset.x,
                 uv.y * m.textureScale.y + m.textureOffset.y};
  }
  if (target.Beside(points.data(), points.size())) return;
  const RasterTexture texture =
      m.texture.empty() ? RasterTexture{} : device_.Texture(m.texture, m.cutoff);
  std::vector<RasterVertex> out;
  // One vertex per index is enough when nothing is cut at a repeat; otherwise the vector grows.
  out.reserve(mesh.triangles.size());
  const int n = static_cast<int>(points.size());
  // Comparing t + 2 leaves out one or two leftover indices and also holds for an empty list.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    // A triangle with an index outside the vertices is skipped on its own; the rest of the mesh is
    // still drawn.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    PushTriangle(out, points[static_cast<size_t>(a)], points[static_cast<size_t>(b)],
                 points[static_cast<size_t>(c)], static_cast<bool>(texture));
  }
  if (out.empty()) return;
  // Opaque untextured shapes need no blending (the software renderer fills them much faster).
  const bool opaque = !texture && std::all_of(out.begin(), out.end(),
                                              [](const RasterVertex& v) { return v.a == 255; });
  device_.Triangles(texture, out.data(), static_cast<int>(out.size()), !opaque);
}

void SdlRasterizer::DrawSprite(const DrawItem& item, const Target& target) {
  const Material& m = item.material;
  const Rect& r = item.spriteRect;
  // Corners run from the lower left around to the upper left, paired by index with uvs.
  // CopyUpright relies on this order: p[0] and p[2] must be opposite corners, with p[0] the local
  // lower left.
  const Vec3 corners[4] = {{r.xMin(), r.yMin(), 0},
                           {r.xMax(), r.yMin(), 0},
                           {r.xMax(), r.yMax(), 0},
                           {r.xMin(), r.yMax(), 0}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  P p[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 at = target.ToPixels(item.transform.Apply(corners[i]), item.screenSpace);
    p[i] = {at.x,
            at.y,
            m.color.r,
            m.color.g,
            m.color.b,
            m.color.a,
            uvs[i].x * m.textureScale.x + m.textureOffset.x,
            uvs[i].y * m.textureScale.y + m.textureOffset.y};
  }
  if (target.Beside(p, 4)) return;
  const RasterTexture texture =
      m.texture.empty() ? RasterTexture{} : device_.Texture(m.texture, m.cutoff);
  // False means nothing was drawn, so the triangles below take over for turned, skewed or
  // repeating sprites.
  if (texture && CopyUpright(texture, item, p)) return;
  std::vector<RasterVertex> out;
  PushTriangle(out, p[0], p[1], p[2], static_cast<bool>(texture));
  PushTriangle(out, p[0], p[2], p[3], static_cast<bool>(texture));
  device_.Triangles(texture, out.data(), static_cast<int>(out.size()), true);
}

// An upright sprite from one repeat of its texture is a plain (flipped, scaled) copy, which
// every renderer draws much faster than two triangles.
bool SdlRasterizer::CopyUpright(RasterTexture texture, const DrawItem& item, const RasterPoint* p) {
  const Affine& t = item.transform;
  // Entries off the diagonal mean rotation or shear, which a copy between two upright rectangles
  // cannot show.
  if (std::fabs(t.m[0][1]) > kEps || std::fabs(t.m[1][0]) > kEps) return false;
  const float u0 = std::min(p[0].u, p[2].u), u1 = std::max(p[0].u, p[2].u);
  const float v0 = std::min(p[0].v, p[2].v), v1 = std::max(p[0].v, p[2].v);
  const float cu = std::floor(u0 + kEps), cv = std::floor(v0 + kEps);
  if (u1 > cu + 1 + kEps || v1 > cv + 1 + kEps) return false;
  const int tw = texture.width, th = texture.height;
  const auto texel = [](float f, int size) {
    return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(size)));
  };
  const int sx0 = texel(u0 - cu, tw), sx1 = texel(u1 - cu, tw);
  // Texture rows count from the top while v counts from the bottom, so the larger v gives the
  // first row. On a texture 64 high, v 0.5..1 reads rows 0 to 32, the upper half.
  const int sy0 = texel(1 - (v1 - cv), th), sy1 = texel(1 - (v0 - cv), th);
  // A part that rounds to no whole texel is left to the triangles, which can sample between
  // texels.
  if (sx1 <= sx0 || sy1 <= sy0) return false;
  const Rect src(static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sx1 - sx0),
                 static_cast<float>(sy1 - sy0));
  const Rect dst(std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                 std::fabs(p[2].y - p[0].y));
  // A corner whose u (v) is the larger one on the left (top) shows the picture mirrored.
  const bool flipX = (p[0].u > p[2].u) != (p[0].x > p[2].x);
  // The comparison is reversed here because pixel y grows downwards while v grows upwards: an
  // unmirrored sprite has the larger y at corner 0.
  const bool flipY = (p[0].v > p[2].v) != (p[0].y < p[2].y);
  // One tint is enough: all four corners carry the material's colour.
  device_.Copy(texture, src, dst, flipX, flipY,
               {Byte(p[0].r), Byte(p[0].g), Byte(p[0].b), Byte(p[0].a)});
  return true;
}

void SdlRasterizer::DrawLine(const DrawItem& item, const Target& target) {
  const Vec2 a = target.ToPixels(item.transform.Apply(Vec3(item.from)), item.screenSpace);
  const Vec2 b = target.ToPixels(item.transform.Apply(Vec3(item.to)), item.screenSpace);
  auto width = item.material.floats.find("width");
  // A given width is scaled to pixels and kept at one or more, so thin lines do not vanish when
  // zoomed out. The item's transform moves the end points but does not widen the line. The default
  // is already in pixels.
  const float w = width != item.material.floats.end()
                      ? std::max(1.0f, width->second * target.Scale(item.screenSpace))
                      : kDefaultLineWidth;
  const Vec2 along = (b - a).normalized();
  // Without a direction there is no side to widen towards, so a line with no length draws nothing.
  if (along == Vec2{}) return;
  // Half the width goes to each side of the line; the ends stop exactly at a and b.
  const Vec2 side = Vec2{-along.y, along.x} * (w * 0.5f);
  const Color c = item.color * item.material.color;
  auto vertex = [&](Vec2 at) { return P{at.x, at.y, c.r, c.g, c.b, c.a, 0, 0}; };
  const P q[4] = {vertex(a + side), vertex(b + side), vertex(b - side), vertex(a - side)};
  std::vector<RasterVertex> out;
  PushTriangle(out, q[0], q[1], q[2], false);
  PushTriangle(out, q[0], q[2], q[3], false);
  device_.Triangles({}, out.data(), 6, true);
}

void SdlRasterizer::DrawText(const DrawItem& item, const Target& target) {
  if (!text_ || !text_->available() || item.text.empty() || item.textSize <= 0) return;
  const Affine& t = item.transform;
  const Vec3 up = t.Linear({0, 1, 0});
  // The font follows how far the transform stretches the local up axis; Linear leaves out the
  // position. With textSize 0.5, scale 1 and 64 pixels per unit, px is 32.
  const float scale = std::hypot(up.x, up.y);
  const int px =
      static_cast<int>(std::lround(item.textSize * scale * target.Scale(item.screenSpace)));
  if (px < 2) return;
  // Taken from the rounded px, so sizes measured in font pixels convert back to local units: 0.5 /
  // 32 is 1/64, and a box 2 units wide wraps at 128 pixels.
  const float unitsPerPixel = item.textSize / static_cast<float>(px);

  auto floatOr = [&](const char* name, float fallback) {
    auto it = item.material.floats.find(name);
    return it == item.material.floats.end() ? fallback : it->second;
  };
  const float alignX = floatOr("alignX", 0.5f), alignY = floatOr("alignY", 0.5f);
  const int outline = static_cast<int>(std::lround(floatOr("outline", 0) * px));
  const Rect& box = item.spriteRect;
  const bool boxed = box.width > 0;
  const int maxWidth = boxed ? static_cast<int>(box.width / unitsPerPixel) : 0;

  const Color color = item.color * item.material.color;
  // Alpha is left out because the colour is part of the line cache's key. It goes on the vertices
  // instead, so fading text keeps reusing one texture.
  const std::uint32_t rgb =
      (std::uint32_t{Byte(color.r)} << 16) | (std::uint32_t{Byte(color.g)} << 8) | Byte(color.b);
  // A reference into SdlText's layout cache. Line leaves that cache alone, but another Layout call
  // here could clear it while lines is still in use.
  const auto& lines = text_->Layout(item.text, px, maxWidth);
  std::vector<SdlText::LineTexture> textures;
  float blockWidth = 0;
  // Every line is made before any is placed, since the alignment needs the widest one.
  for (const std::string& line : lines) {
    textures.push_back(text_->Line(line, px, rgb, outline));
    blockWidth = std::max(blockWidth, static_cast<float>(textures.back().width));
  }
  const float skip = static_cast<float>(text_->LineSkip(px));
  // Three lines with skip 40, height 36 and outline 2 take 2 * 40 + 36 + 4 = 120 pixels: the last
  // line counts its height rather than a skip.
  const float blockHeight = (static_cast<float>(lines.size()) - 1) * skip +
                            static_cast<float>(text_->Height(px)) +
                            2.0f * static_cast<float>(outline);
  // The block in local units: its top-left corner.
  float left, top;
  if (boxed) {
    left = box.x + (box.width - blockWidth * unitsPerPixel) * alignX;
    // The free height is split by alignY: a block 0.5 high in a box from y 0 to 2, with alignY
    // 0.5, has its top at 1.25 and its bottom at 0.75. A block taller than the box sticks out.
    top = box.y + box.height - (box.height - blockHeight * unitsPerPixel) * (1 - alignY);
  } else {
    // Without a box the origin is the anchor: alignX 0 starts the text there and 1 ends it there;
    // alignY 0 puts the block's bottom there and 1 its top.
    left = -blockWidth * unitsPerPixel * alignX;
    top = blockHeight * unitsPerPixel * (1 - alignY);
  }
  const bool upright = std::fabs(t.Linear({1, 0, 0}).y) < 1e-6f && std::fabs(up.x) < 1e-6f;

  for (size_t i = 0; i < lines.size(); ++i) {
    const SdlText::LineTexture& line = textures[i];
    // An empty line has no texture but still takes up its row, since y1 below comes from the
    // index.
    if (!line.texture) continue;
    const float w = static_cast<float>(line.width) * unitsPerPixel;
    const float h = static_cast<float>(line.height) * unitsPerPixel;
    // Shorter lines are aligned within the block by the same alignX: 60 pixels in a block of 100
    // at 0.5 start 20 in.
    const float x0 = left + (blockWidth * unitsPerPixel - w) * alignX;
    const float y1 = top - static_cast<float>(i) * skip * unitsPerPixel;
    const Vec3 corners[4] = {{x0, y1 - h, 0}, {x0 + w, y1 - h, 0}, {x0 + w, y1, 0}, {x0, y1, 0}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec2 at[4];
    for (int k = 0; k < 4; ++k) at[k] = target.ToPixels(t.Apply(corners[k]), item.screenSpace);
    if (upright) {
      // Whole pixels keep the glyphs sharp.
      const Vec2 shift{std::round(at[3].x) - at[3].x, std::round(at[3].y) - at[3].y};
      for (Vec2& a : at) a += shift;
    }
    P p[4];
    // The texture already holds the text and outline colours, so the vertices are white and add
    // only the alpha.
    for (int k = 0; k < 4; ++k) p[k] = {at[k].x, at[k].y, 1, 1, 1, color.a, uvs[k].x, uvs[k].y};
    std::vector<RasterVertex> out;
    PushTriangle(out, p[0], p[1], p[2], true);
    PushTriangle(out, p[0], p[2], p[3], true);
    device_.Triangles(line.texture, out.data(), static_cast<int>(out.size()), true);
  }
}

}  // namespace engine
