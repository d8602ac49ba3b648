#include "screens/circle_fill_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace {

constexpr int kVertexCount = 10;
constexpr int kTriangleCount = 7;

// The fixed points of the square: centre, top centre and the corners in the order the fill
// passes them (top left at 0.125, bottom left 0.375, bottom right 0.625, top right 0.875).
const std::array<engine::Vec3, 8> kFixed{
    engine::Vec3{0, 0, 0},        engine::Vec3{0, 0, 0},         engine::Vec3{0, 0.5f, 0},
    engine::Vec3{-0.5f, 0.5f, 0}, engine::Vec3{-0.5f, -0.5f, 0}, engine::Vec3{0.5f, -0.5f, 0},
    engine::Vec3{0.5f, 0.5f, 0},  engine::Vec3{0, 0.5f, 0}};

}  // namespace

void CircleFillMesh::OnCreate() {
  // The first one on the object stays; a later one leaves at once, before it ever builds.
  if (object().GetComponents<CircleFillMesh>().front() == this) return;
  _duplicate = true;
  SetEnabled(false);
  world().Destroy(*this);
}

void CircleFillMesh::OnActivate() {
  UpdateMesh();
}

void CircleFillMesh::OnFirstFrame() {
  UpdateMesh();
}

void CircleFillMesh::LateTick() {
  if (fill == _fill && activeColor == _activeColor && inactiveColor == _inactiveColor) return;
  fill = std::clamp(fill, 0.0f, 1.0f);
  _fill = fill;
  _activeColor = activeColor;
  _inactiveColor = inactiveColor;
  UpdateMesh();
}

void CircleFillMesh::OnDeactivate() {
  if (auto* holder = object().GetComponent<engine::MeshRenderer>(); holder && holder->mesh == _mesh)
    holder->mesh.reset();
  _mesh.reset();
}

void CircleFillMesh::Attach() {
  if (auto* holder = object().GetComponent<engine::MeshRenderer>()) holder->mesh = _mesh;
}

void CircleFillMesh::UpdateMesh() {
  if (_duplicate) return;
  if (!_mesh) {
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->vertices.assign(kVertexCount, engine::Vec3{});
    _mesh->colors.assign(kVertexCount, engine::Color::clear());
    _mesh->triangles.assign(kTriangleCount * 3, 0);
    _mesh->uv.assign(kVertexCount, engine::Vec2{});
    for (int i = 0; i < 8; ++i) _mesh->uv[i] = kFixed[i].xy() + engine::Vec2(0.5f, 0.5f);
    Attach();
  }

  // The fill point on the square's edge, in the direction the fill has turned to.
  const float angle = 2 * std::numbers::pi_v<float> * _fill;
  const engine::Vec2 direction(-std::sin(angle), std::cos(angle));
  const float longest = std::max(std::fabs(direction.x), std::fabs(direction.y));
  const engine::Vec2 edge = direction * (0.5f / longest);
  // The corners passed so far: 0 up to 0.125, then one more each quarter turn.
  const int k = std::clamp(static_cast<int>(std::ceil(4 * (_fill - 0.125f))), 0, 4);

  auto& v = _mesh->vertices;
  auto& c = _mesh->colors;
  for (int i = 0; i < 8; ++i) v[i] = kFixed[i];
  v[8] = v[9] = engine::Vec3(edge, 0);
  c[0] = _inactiveColor;
  c[1] = _activeColor;
  c[2] = _activeColor;
  for (int corner = 1; corner <= 4; ++corner)
    c[2 + corner] = k >= corner ? _activeColor : _inactiveColor;
  c[7] = _inactiveColor;
  c[8] = _activeColor;
  c[9] = _inactiveColor;
  _mesh->uv[8] = _mesh->uv[9] = edge + engine::Vec2(0.5f, 0.5f);

  // The rim 2, 3, 4, 5, 6, 7 with the fill point's pair inserted after entry k + 2.
  std::array<int, 8> rim{};
  int n = 0;
  for (int entry = 2; entry <= 7; ++entry) {
    rim[n++] = entry;
    if (entry == k + 2) {
      rim[n++] = 8;
      rim[n++] = 9;
    }
  }
  auto& t = _mesh->triangles;
  for (int i = 0; i < kTriangleCount; ++i) {
    t[i * 3] = i <= k ? 1 : 0;
    t[i * 3 + 1] = rim[i + 1];
    t[i * 3 + 2] = rim[i];
  }
}
