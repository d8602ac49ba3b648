/*
 * Free functions with no shared state turn rectangles and point lists into outlines, and outlines
 * into triangles. RoundedRect, ClipConvex and RadialRim return new point lists, which AddConvex,
 * AddFan and AddFeathered can write to a Mesh through AddVertex. The Add functions work from the
 * index of their first new vertex, so many shapes can share one mesh. Triangulate instead returns
 * indices into its own outline, which a caller must offset.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui_geometry {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Pushes one entry to each of the three arrays so that they stay the same length. An empty
// function gives white or a zero uv.
int AddVertex(Mesh& mesh, Vec2 p, const PointColor& colorAt, const PointUv& uvAt) {
  mesh.vertices.push_back({p, 0});
  mesh.colors.push_back(colorAt ? colorAt(p) : Color::white());
  mesh.uv.push_back(uvAt ? uvAt(p) : Vec2{});
  return static_cast<int>(mesh.vertices.size()) - 1;
}

// Where the ray from `c` along `d` leaves the convex outline.
Vec2 RayExit(const std::vector<Vec2>& outline, Vec2 c, Vec2 d) {
  // Stays 0 when no edge is hit, so the result is then `c` itself.
  float best = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vec2 e = b - a;
    const float den = Cross(d, e);
    // An edge parallel to the ray has no single crossing, and the divisions below would blow up.
    if (std::fabs(den) < 1e-9f) continue;
    // Solves c + d*t = a + e*s. From (0,0) along (1,0), the edge (2,-1) to (2,1) gives den 2, t 2
    // and s 0.5: a hit halfway up the edge.
    const float t = Cross(a - c, e) / den;
    const float s = Cross(a - c, d) / den;
    // The slack on `s` keeps a ray through a corner from slipping between two edges by rounding.
    if (t >= 0 && s >= -1e-4f && s <= 1 + 1e-4f) best = std::max(best, t);
  }
  return c + d * best;
}

}  // namespace

bool Unproject(const Affine& m, Vec2 p, Vec2& local) {
  const float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
  // On failure `local` keeps its old value.
  if (std::fabs(det) < 1e-12f) return false;
  const Vec2 d = p - m.t.xy();
  // The inverse of the 2x2 part, applied once the translation is taken off; depth plays no part.
  local = {(m.m[1][1] * d.x - m.m[0][1] * d.y) / det, (m.m[0][0] * d.y - m.m[1][0] * d.x) / det};
  return true;
}

int CornerSegments(float radiusPixels) {
  // One step per three pixels of radius: 10 gives 4, anything up to 6 gives 2, and above 45 it
  // stays at 16.
  return std::clamp(static_cast<int>(std::ceil(radiusPixels / 3)), 2, 16);
}

std::vector<Vec2> RoundedRect(const Rect& r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  // Zero steps would divide by zero in the angle below.
  segments = std::max(segments, 1);
  // The order must match the angles in the loop: corner 0 sweeps from -90 to 0 degrees, corner 1
  // from 0 to 90, and so on round.
  const Vec2 centers[4] = {{r.xMax() - radius, r.yMin() + radius},
                           {r.xMax() - radius, r.yMax() - radius},
                           {r.xMin() + radius, r.yMax() - radius},
                           {r.xMin() + radius, r.yMin() + radius}};
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    const float from = -kPi / 2 + corner * (kPi / 2);
    for (int i = 0; i <= segments; ++i) {
      const float a = from + (kPi / 2) * static_cast<float>(i) / static_cast<float>(segments);
      out.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  }
  return out;
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& outline, int axis, float limit,
                             bool keepBelow) {
  auto coord = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
  // A point exactly on the limit counts as inside.
  auto inside = [&](Vec2 p) { return keepBelow ? coord(p) <= limit : coord(p) >= limit; };
  std::vector<Vec2> out;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      // The ends lie on different sides, so their coordinates differ and the divisor is not zero.
      // With limit 3, a at 1 and b at 5, t is 0.5.
      const float t = (limit - coord(a)) / (coord(b) - coord(a));
      out.push_back(a + (b - a) * t);
    }
  }
  return out;
}

std::vector<Vec2> RadialRim(const std::vector<Vec2>& outline, Vec2 center, float startRadians,
                            float sweepRadians, bool clockwise) {
  std::vector<Vec2> rim;
  if (outline.size() < 3 || sweepRadians <= 0) return rim;
  // Corner angles below stay within one turn, so a longer sweep adds nothing.
  sweepRadians = std::min(sweepRadians, kTwoPi);
  const float dir = clockwise ? -1.0f : 1.0f;
  auto along = [&](float a) { return Vec2{std::cos(a), std::sin(a)}; };
  struct Corner {
    float at;
    Vec2 p;
  };
  std::vector<Corner> corners;
  for (const Vec2& p : outline) {
    const Vec2 d = p - center;
    // A corner on the centre has no direction.
    if (d.sqrMagnitude() < 1e-12f) continue;
    // The angle travelled from the start in the sweep's direction. Clockwise from 90 degrees, a
    // corner at 0 degrees gives -(0 - 90) = 90.
    float at = dir * (std::atan2(d.y, d.x) - startRadians);
    at = std::fmod(at, kTwoPi);
    // fmod keeps the sign, so a negative angle is moved up one turn.
    if (at < 0) at += kTwoPi;
    // Corners at either end of the sweep are left out, because the two ray exits supply those
    // points.
    if (at > 1e-6f && at < sweepRadians - 1e-6f) corners.push_back({at, p});
  }
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.at < b.at; });
  rim.push_back(RayExit(outline, center, along(startRadians)));
  for (const Corner& c : corners) rim.push_back(c.p);
  rim.push_back(RayExit(outline, center, along(startRadians + dir * sweepRadians)));
  return rim;
}

std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> out;
  const int n = static_cast<int>(outline.size());
  if (n < 3) return out;
  // Twice the signed area; its sign tells the winding, and multiplying by it lets the tests below
  // serve both directions.
  float area = 0;
  for (int i = 0; i < n; ++i) area += Cross(outline[i], outline[(i + 1) % n]);
  const float winding = area >= 0 ? 1.0f : -1.0f;
  std::vector<int> left(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) left[static_cast<size_t>(i)] = i;

  // The corner at ring position `k` can be cut when it is convex and no other remaining corner
  // lies in or on its triangle.
  auto isEar = [&](size_t k) {
    const size_t m = left.size();
    const Vec2 a = outline[left[(k + m - 1) % m]], b = outline[left[k]],
               c = outline[left[(k + 1) % m]];
    if (Cross(b - a, c - b) * winding <= 0) return false;  // a reflex corner
    for (size_t j = 0; j < m; ++j) {
      if (j == k || j == (k + 1) % m || j == (k + m - 1) % m) continue;
      const Vec2 p = outline[left[j]];
      if (Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
          Cross(a - c, p - c) * winding >= 0)
        return false;
    }
    return true;
  };
  // Each pass cuts one ear and starts again, since the cut changes its neighbours. The ring
  // shrinks every time, so the loop ends.
  while (left.size() > 3) {
    bool cut = false;
    for (size_t k = 0; k < left.size(); ++k) {
      if (!isEar(k)) continue;
      const size_t m = left.size();
      out.insert(out.end(), {left[(k + m - 1) % m], left[k], left[(k + 1) % m]});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
      cut = true;
      break;
    }
    // A self-touching outline has no ear left: the rest is drawn as a fan.
    if (!cut) break;
  }
  // Normally three corners remain and give the last triangle, so n corners make n - 2 triangles.
  for (size_t k = 1; k + 1 < left.size(); ++k)
    out.insert(out.end(), {left[0], left[k], left[k + 1]});
  return out;
}

void AddConvex(Mesh& mesh, const std::vector<Vec2>& outline, const PointColor& colorAt,
               const PointUv& uvAt) {
  if (outline.size() < 3) return;
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vec2& p : outline) AddVertex(mesh, p, colorAt, uvAt);
  // Four points give (0,1,2) and (0,2,3), counted from `first`.
  for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
    mesh.triangles.insert(mesh.triangles.end(), {first, first + i, first + i + 1});
}

void AddFan(Mesh& mesh, Vec2 center, const std::vector<Vec2>& rim, const PointColor& colorAt,
            const PointUv& uvAt) {
  if (rim.size() < 2) return;
  const int c = AddVertex(mesh, center, colorAt, uvAt);
  for (const Vec2& p : rim) AddVertex(mesh, p, colorAt, uvAt);
  // The rim is left open: a full disc must repeat its first point at the end.
  for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i)
    mesh.triangles.insert(mesh.triangles.end(), {c, c + 1 + i, c + 2 + i});
}

void AddFeathered(Mesh& mesh, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                  Color color) {
  // Surplus points of the longer outline are ignored.
  const size_t n = std::min(inner.size(), outer.size());
  if (n < 3) return;
  Color clear = color;
  // Only alpha differs, so the hue stays the same across the fade.
  clear.a = 0;
  AddConvex(
      mesh, {inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(n)},
      [color](Vec2) { return color; }, nullptr);
  const int first = static_cast<int>(mesh.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    AddVertex(
        mesh, inner[i], [color](Vec2) { return color; }, nullptr);
    AddVertex(
        mesh, outer[i], [clear](Vec2) { return clear; }, nullptr);
  }
  for (int i = 0; i < static_cast<int>(n); ++i) {
    // Inner points sit at even offsets and outer ones at odd; the modulo joins the last pair to
    // the first. Pair 0 gives (0,1,3) and (0,3,2) from `first`.
    const int a = first + 2 * i, b = first + 2 * ((i + 1) % static_cast<int>(n));
    mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace engine::ui_geometry
