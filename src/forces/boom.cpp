/*
 * Deals area damage and plays the blast picture, two jobs that meet only in Show. Show may create
 * a picture from a template, then hands the damage to MakeDamage, which works without any Boom
 * object. A created picture registers itself in `all`, counts its time down in Tick, redraws its
 * frame from the time left and destroys itself at zero.
 */
#include "forces/boom.h"

#include <algorithm>
#include <string>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_circle.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "forces/enemy_grid.h"
#include "screens/comics_text.h"

namespace {

// The parent of the blast pictures: the wave spawner's container, or none.
engine::Object* Container() {
  return GameLogic::hooks.enemiesContainer ? GameLogic::hooks.enemiesContainer() : nullptr;
}

}  // namespace

void Boom::Add(Boom* boom) {
  all.push_back(boom);
}

// Also drops entries whose object is already gone, so the list cleans itself on each removal.
void Boom::Remove(Boom* boom) {
  std::erase_if(all, [boom](const engine::Ref<Boom>& b) { return !b || b.get() == boom; });
}

// A missing template or world costs only the picture; the damage is still dealt. Without
// `splashDamage` the hit count is set to 0, so the caller never reads a stale number.
int Boom::Show(engine::Vec3 pos, float radius, float damage, bool splashDamage, int boomId,
               bool burn, int& hitCount) {
  if (boomId >= 0) {
    engine::World* world = engine::World::Current();
    if (const engine::Template* t = Prefabs::boomPrefab(boomId); t && world) {
      engine::Object& made = world->Instantiate(*t, Container(), pos);
      if (Boom* boom = made.GetComponent<Boom>()) boom->radius = radius;
      made.transform().SetLocalScale(engine::Vec3::one() * (radius * 2.4f));
    }
  }
  if (splashDamage) return MakeDamage(pos, radius, damage, burn, hitCount);
  hitCount = 0;
  return 0;
}

int Boom::Show(engine::Vec3 pos, float radius, float damage, bool splashDamage, int boomId,
               bool burn) {
  int hitCount = 0;
  return Show(pos, radius, damage, splashDamage, boomId, burn, hitCount);
}

int Boom::MakeDamage(engine::Vec3 pos, float radius, float damage, bool burn, int& hitCount) {
  hitCount = 0;
  int kills = 0;
  const Orvex::Circle circle(pos.xy(), radius);
  EnemyGrid::ForEach(EnemyGrid::Reach(circle), false, [&](BaseEnemy& enemy) {
    // The grid only narrows the candidates; this is the exact test against the circle. Enemies
    // already at or below 0 health are skipped, so a body cannot be hit or counted as a kill
    // again.
    if (!enemy.IsCollision(circle).isExist || !(enemy.health() > 0)) return true;
    enemy.ApplyDamage(damage, burn);
    ++hitCount;
    if (enemy.health() < 0) ++kills;
    return true;
  });
  if (kills >= 5) {
    Kelto_Progress::IncParam(ACHIEVEMENT::GODLIKE);
    ComicsText::Appearance(pos.xy(), COMICS_TEXT::GODLIKE);
  }
  // The index is capped at 5, so the table needs entries 0 to 5: seven kills pay entry 5, while
  // the text still says 7. The call is made for zero kills too.
  GameLogic::AddPoints(CONST::KILL_POINTS[std::min(kills, 5)],
                       "MULTI DEATH " + std::to_string(kills));
  return kills;
}

int Boom::MakeDamage(engine::Vec3 pos, float radius, float damage, bool burn) {
  int hitCount = 0;
  return MakeDamage(pos, radius, damage, burn, hitCount);
}

void Boom::OnCreate() {
  Add(this);
  _meshFilter = object().GetComponent<engine::MeshRenderer>();
}

void Boom::OnFirstFrame() {
  _time = maxTime;
  engine::Vec3 p = transform().position();
  p.z = -8;
  transform().SetPosition(p);
  ShowFrame(width * height - 1);
}

void Boom::Tick() {
  if (GameLogic::isPause()) return;
  _time -= time().deltaTime;
  if (_time <= 0) {
    world().Destroy(object());
    return;
  }
  // The time runs down, so the frames play from the highest to the lowest. With 16 frames and
  // maxTime 0.75, 0.375 seconds left gives frame 8.
  ShowFrame(static_cast<int>(_time / maxTime * static_cast<float>(width * height)));
}

void Boom::OnRemove() {
  Remove(this);
}

// Columns are mirrored: in a 4 x 4 sheet frame 15 has c = 3 and r = 3, so uL = 0 and vB = 0.75,
// while frame 0 has uL = 0.75 and vB = 0. The size test must precede the divisions. The four
// corners are written right-bottom, right-top, left-top, left-bottom, which the quad's vertex
// order has to match.
void Boom::ShowFrame(int k) {
  _frame = k;
  engine::MeshRenderer* renderer = _meshFilter.get();
  if (!renderer || !renderer->mesh || renderer->mesh->uv.size() < 4 || width <= 0 || height <= 0)
    return;
  const float sx = 1.0f / static_cast<float>(width);
  const float sy = 1.0f / static_cast<float>(height);
  const int c = k % width;
  const int r = k / width;
  const float uL = sx * static_cast<float>(width - 1 - c);
  const float vB = sy * static_cast<float>(r);
  auto& uv = renderer->mesh->uv;
  uv[0] = {uL + sx, vB};
  uv[1] = {uL + sx, vB + sy};
  uv[2] = {uL, vB + sy};
  uv[3] = {uL, vB};
}
