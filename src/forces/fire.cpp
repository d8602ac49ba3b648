/*
 * Animates a patch of flame quads by giving each pair of flames an age and advancing all the ages
 * at a fixed step. Init sizes the buffers and staggers the ages; Tick turns frame time into steps;
 * Step ages the pairs, rewrites every quad and, while the patch grows, burns the enemies in its
 * boxes. Init has to run before the first step, and _count and _isSuper must not change after it,
 * since the vertex offsets depend on both.
 */
#include "forces/fire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_collision.h"
#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "forces/ammo_tuning.h"
#include "forces/enemy_grid.h"

namespace {

constexpr int kTurnAge = 7;  // a pair at this age makes the patch die down
constexpr int kEndAge = 12;  // the outermost pair at this age ends the patch

}  // namespace

Fire::Fire() {
  // Frame k (1 to 11) is cell k of the sheet in reading order from the top left; frame 0 is the
  // twelfth cell. Corners: left-bottom, left-top, right-top, right-bottom.
  for (int k = 0; k < 12; ++k) {
    // Frame 1 is cell 0, with its left-bottom corner at (0, 0.75); frame 0 is cell 11, at (0.75,
    // 0.25).
    const int cell = k == 0 ? 11 : k - 1;
    const float left = 0.25f * static_cast<float>(cell % 4);
    const float bottom = 1 - 0.25f * static_cast<float>(cell / 4 + 1);
    _uvs[4 * k + 0] = {left, bottom};
    _uvs[4 * k + 1] = {left, bottom + 0.25f};
    _uvs[4 * k + 2] = {left + 0.25f, bottom + 0.25f};
    _uvs[4 * k + 3] = {left + 0.25f, bottom};
  }
}

void Fire::OnFirstFrame() {
  _isSuper = ammo_tuning::Level(UPGRADE_ENTITY::PEPPER) > 1;
  Init();
}

void Fire::Init() {
  const int m = _isSuper ? 4 : 2;
  const int n = m * _count + 1;
  _vertices.assign(static_cast<size_t>(4 * n), engine::Vec3());
  _uv.assign(static_cast<size_t>(4 * n), engine::Vec2());
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->vertices = _vertices;
  _mesh->uv = _uv;
  _mesh->triangles.reserve(static_cast<size_t>(6 * n));
  for (int q = 0; q < n; ++q) {
    // The triangles list the last quad first, so the centre flame, quad 0, comes last in drawing
    // order.
    const int b = 4 * (n - 1 - q);
    for (int v : {b, b + 1, b + 2, b + 2, b + 3, b}) _mesh->triangles.push_back(v);
  }
  if (auto* renderer = object().GetComponent<engine::MeshRenderer>()) renderer->mesh = _mesh;
  _ids.assign(static_cast<size_t>(_count + 1), 0);
  // Pair i starts at age -i and so reaches age 1 at step i + 1, which makes the fire spread
  // outwards.
  for (int i = 0; i <= _count; ++i) _ids[i] = -i;
}

float Fire::StepDamage(int count) {
  const float d = (ammo_tuning::Level(UPGRADE_ENTITY::PEPPER) >= 1 ? CONST::PEPPER_DAMAGE_2
                                                                   : CONST::PEPPER_DAMAGE) +
                  (ammo_tuning::AddDamage() ? CONST::PEPPER_ADD_DAMAGE : 0);
  // With a count of 7 the outermost pair goes from -7 to 7 in 14 steps; the last of these already
  // turns the patch, so 13 steps do damage, which is 2 * 7 - 1.
  return d / static_cast<float>(2 * count - 1);
}

int Fire::FrameOf(int id) const {
  // Growing flames stop at frame 7 and dying ones start from it. Ages outside the sheet, not yet
  // lit or burnt out, show frame 0.
  const int f = _back ? std::max(id, kTurnAge) : std::min(id, kTurnAge);
  return f < 0 || f > 11 ? 0 : f;
}

void Fire::Tick() {
  if (GameLogic::isPause() || _ids.empty()) return;
  _time -= time().deltaTime;
  if (_time > 0) return;
  // Adding the step instead of resetting keeps the overshoot: after a long frame _time stays
  // negative and the next frames each run a step until it is made up.
  _time += _timeStep;
  Step();
}

void Fire::Step() {
  ++_steps;
  int last = 0;
  for (int i = 0; i <= _count; ++i) {
    _ids[i] += 1;
    if (_ids[i] >= 1) last = i;
  }
  if (!_back && _ids[_count] >= kTurnAge) {
    _back = true;
    // The centre gets age 7 and the outermost pair 0, so the centre fades first. All the pairs
    // show frame 7 both before and after this change, so nothing jumps.
    for (int i = 0; i <= _count; ++i) _ids[i] = kTurnAge - i;
  }
  if (_back && _ids[_count] >= kEndAge) world().Destroy(object());

  const float r = CONST::CELL_RADIUS;
  // The upright arm's quads follow the 2 * _count side quads of the level arm, four vertices each;
  // the centre is shared.
  const int vertical = 8 * _count;
  for (int j = 2 * _count; j >= 0; --j) {
    // Odd j lies on the positive side and even j on the negative: j = 3 and j = 4 are both pair 2.
    const int n = (j + 1) / 2;
    const float s = j % 2 == 1 ? 1.0f : -1.0f;
    const float a = engine::Random::value() * 2 * std::numbers::pi_v<float>;
    const float size = j == 0 ? _sizeBig
                              : _sizeMax + (_sizeMin - _sizeMax) * static_cast<float>(n) /
                                               static_cast<float>(_count);
    const float ca = std::cos(a), sa = std::sin(a);
    const engine::Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float along = s * static_cast<float>(n) * _step;
    const int f = FrameOf(_ids[n]);
    for (int k = 0; k < 4; ++k) {
      const engine::Vec2 c = corners[k];
      const engine::Vec2 turned(c.x * ca + c.y * sa, -c.x * sa + c.y * ca);
      const engine::Vec2 local = turned * (0.5f * size);
      _vertices[4 * j + k] = engine::Vec3(local.x + along, local.y, 0) * r;
      _uv[4 * j + k] = _uvs[4 * f + k];
      if (_isSuper && j >= 1) {
        _vertices[4 * j + vertical + k] = engine::Vec3(local.x, local.y + along, 0) * r;
        _uv[4 * j + vertical + k] = _uvs[4 * f + k];
      }
    }
  }

  if (!_back) {
    const engine::Vec3 p = transform().position();
    // The box grows with the outermost lit pair: half a length of 1 cell radius at step 1, 2 at
    // step 3 and 4.5 from step 8 on.
    const float h = (_sizeMin / 2 + static_cast<float>(last) * _step) * r;
    const float t = _sizeMax / 2 * r;
    _collider[0] = Orvex::Box({p.x - h, p.y - t}, {p.x + h, p.y + t});
    _collider[1] = Orvex::Box({p.x - t, p.y - h}, {p.x + t, p.y + h});
    const float damage = StepDamage(_count);
    // Only the enemies near the patch (both arms of a super one) are asked, in the order of
    // `all`, and those a burn makes join are asked too, as a walk by index would.
    const Orvex::Box& a = _collider[0];
    const Orvex::Box& b = _collider[_isSuper ? 1 : 0];
    const EnemyGrid::Reach reach({std::min({a.start().x, a.end().x, b.start().x, b.end().x}),
                                  std::min({a.start().y, a.end().y, b.start().y, b.end().y})},
                                 {std::max({a.start().x, a.end().x, b.start().x, b.end().x}),
                                  std::max({a.start().y, a.end().y, b.start().y, b.end().y})},
                                 0);
    EnemyGrid::ForEach(reach, true, [&](BaseEnemy& enemy) {
      const Orvex::Box box = enemy.GetCollider();
      // The reach also covers the corners between the arms, so the boxes themselves are tested
      // here. An enemy in both arms is burnt once per step.
      if (Orvex::CollisionClass::GetIntersect(box, _collider[0]).isExist ||
          (_isSuper && Orvex::CollisionClass::GetIntersect(box, _collider[1]).isExist))
        enemy.ApplyDamage(damage, true);
      return true;
    });
  }
  if (_mesh) {
    _mesh->vertices = _vertices;
    _mesh->uv = _uv;
  }
}
