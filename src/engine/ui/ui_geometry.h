// The plane geometry the UI's shapes are built from: rounded rectangles, cuts of convex
// outlines for fills, radial fans, triangulation of simple outlines and the soft edge of a
// shadow. Outlines are lists of points, counter-clockwise unless said otherwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace engine::ui_geometry {

// The point of the plane of `m` (its x and y) that `m` takes to `p`; false when `m` flattens
// the plane to a line or a point.
bool Unproject(const Affine& m, Vec2 p, Vec2& local);

// Points per quarter circle for a corner of `radiusPixels` on the screen: smooth curves that
// cost no more than the screen can show.
int CornerSegments(float radiusPixels);

// A rectangle with round corners of `radius` (at most half its shorter side), each corner
// `segments` steps; every corner gives segments + 1 points, also at a radius of 0, so that
// outlines of the same segments can be stitched point by point.
std::vector<Vec2> RoundedRect(const Rect& r, float radius, int segments);

// The part of a convex outline where coordinate `axis` (0 x, 1 y) is at most (`keepBelow`) or
// at least `limit`.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& outline, int axis, float limit,
                             bool keepBelow);

// The part of a convex outline around `center` (inside it) swept from `startRadians` through
// `sweepRadians`, counter-clockwise or clockwise: the fan's rim from the first edge to the
// last (draw it as triangles of the centre and two neighbours).
std::vector<Vec2> RadialRim(const std::vector<Vec2>& outline, Vec2 center, float startRadians,
                            float sweepRadians, bool clockwise);

// Triangles of a simple outline of either winding (ear clipping), as index triples.
std::vector<int> Triangulate(const std::vector<Vec2>& outline);

// Appends a convex outline as a fan from its first point, each point coloured by `colorAt`
// and given the uv `uvAt`.
using PointColor = std::function<Color(Vec2)>;
using PointUv = std::function<Vec2(Vec2)>;
void AddConvex(Mesh& mesh, const std::vector<Vec2>& outline, const PointColor& colorAt,
               const PointUv& uvAt);
// Appends a fan of `center` and consecutive rim points.
void AddFan(Mesh& mesh, Vec2 center, const std::vector<Vec2>& rim, const PointColor& colorAt,
            const PointUv& uvAt);
// Appends a soft-edged shape: `inner` filled with `color`, fading to clear at `outer` (the two
// outlines have the same number of points, each outer point facing its inner one).
void AddFeathered(Mesh& mesh, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                  Color color);

}  // namespace engine::ui_geometry
