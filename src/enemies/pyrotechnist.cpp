/*
 * Handles a walker whose rocket can end in three ways. `LateTick` runs the wick, and a press on it
 * leads through `StartSpecialDeath` to the blast in `NextPhase`. `StartSpecial` and
 * `StartSpecialEnd` plant the rocket instead, and in an ordinary death it is counted along with
 * the walker. `_isItem` says whether the rocket is still carried and governs the hit box, the wick
 * and the drawn bones.
 */
#include "enemies/pyrotechnist.h"

#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "economy/kelto_progress.h"
#include "enemies/pyrotechnist_rocket.h"
#include "enemies/walker_puff.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/boom.h"

void Pyrotechnist::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::PYROTECHNIST_HEALTH;
  SetWalkingTime(ANIM::MOVE, CONST::PYROTECHNIST_MOVE_SPEED);
  NewWickDelay();
}

// Picks a point between the two limits: in a range of 10 to 18 s, a random value of 0.25 gives 12
// s.
void Pyrotechnist::NewWickDelay() {
  _wickTime = CONST::PYROTECHNIST_WICK_TIME_MIN +
              engine::Random::value() *
                  (CONST::PYROTECHNIST_WICK_TIME_MAX - CONST::PYROTECHNIST_WICK_TIME_MIN);
}

Orvex::Box Pyrotechnist::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  const float h = _isItem ? 1.5f : 1.3f;
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.4f * r, p.y + h * r});
}

// Relies on the order of the `PHASE` values. `_isItem` need not be tested after planting: that
// requires an unlit wick, and the countdown then stops above 0.
bool Pyrotechnist::WickEnabled() const {
  return _wickTime < 0 && _phase <= PHASE::JUMP_END && _burnTime <= 0;
}

// Sets the countdown rather than only shortening it, so 0.5 s also becomes 1.5 s. A wick already
// burning is left alone.
void Pyrotechnist::MustFire() {
  if (_wickTime > 0) _wickTime = 1.5f;
}

bool Pyrotechnist::StartSpecial() {
  if (!_isItem || _wickTime <= 0 || !_nextNode || !rocket) return false;
  std::shared_ptr<Node> behind;
  for (const auto& n : Node::all)
    if (n->y == _nextNode->y && n->x == _nextNode->x + 1 && !n->isBusy) {
      behind = n;
      break;
    }
  if (!behind) return false;
  const int x = _nextNode->x;
  if (x < 4 || x > 8) return false;
  // The chance is 1/5 in column 8, then 1/4, 1/3, 1/2 and 1 in column 4. If every column gets one
  // try with a free node behind, each is equally likely: column 7 has 4/5 * 1/4 = 1/5. The range
  // check above also keeps the divisor from being 0.
  if (!(engine::Random::value() < 1.0f / static_cast<float>(x - 3))) return false;
  rocket->node = behind;
  behind->isBusy = true;
  _isItem = false;
  _phase = PHASE::SPECIAL_START;
  Play(ANIM::SPECIAL_START);
  PlaySound(spec_sounds[2]);
  return true;
}

void Pyrotechnist::StartSpecialEnd() {
  JumpEnemy::StartSpecialEnd();
  PyrotechnistRocket* planted = rocket.get();
  if (!planted) return;
  planted->object().SetParent(object().parent(), true);
  const engine::Vec3 scale = planted->transform().localScale();
  // The scale is made unmirrored before `Stay`, which saves it as the base of the rocket's
  // swelling.
  planted->transform().SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
  if (FigureRenderer* drawing = planted->smr.get()) drawing->SetEnabled(true);
  planted->Stay(_nextNode->y);
  rocket.reset();
}

void Pyrotechnist::StartEscape() {
  _phase = PHASE::ESCAPE_START;
  Play(ANIM::JUMP_START);
}

void Pyrotechnist::StartDeath(bool burn) {
  // Without this, a second call during the death would count the carried rocket again.
  if (IsDying()) return;
  JumpEnemy::StartDeath(burn);
  if (_isItem) ReportCarriedRocket();
}

void Pyrotechnist::ReportCarriedRocket() {
  GameLogic::DeathEnemy(typeid(PyrotechnistRocket));
  // The carried rocket goes with the walker: its kill is counted here, never again by it.
  if (PyrotechnistRocket* carried = rocket.get()) carried->_killReported = true;
}

// The kills are reported as the clip starts; the blast itself waits for `NextPhase`.
void Pyrotechnist::StartSpecialDeath() {
  _time = 0;
  _phase = PHASE::DEATH_SPECIAL;
  PlayAnim(static_cast<int>(ANIM::DEATH_2), 0);
  for (int i = 0; i < 3; ++i) {
    const float a = engine::Random::Range(-0.5f, 0.5f);
    WalkerPuff* puff = WalkerPuff::Show(world(), object().parent(), transform().position(),
                                        WalkerPuff::kTrail, 0.4f, 0.6f);
    puff->velocity = {a, 1.2f};
  }
  SetDefaultEffect();
  UnsetPoisonEffect();
  PlaySound(spec_sounds[1]);
  ReportKill();
  // The rocket must be reported before `_isItem` is cleared, since that flag tells whether there
  // is one to count.
  if (_isItem) ReportCarriedRocket();
  _isItem = false;
}

void Pyrotechnist::NextPhase(bool blend) {
  JumpEnemy::NextPhase(blend);
  if (_phase != PHASE::DEATH_SPECIAL) return;
  // The centre is read before `Die`: the first rocket bone if there is one, otherwise the walker's
  // own position.
  engine::Vec3 at = transform().position();
  if (!itemBones.empty())
    if (const engine::Object* bone = itemBones[0].get()) at = bone->transform().position();
  Die();
  const int kills = Boom::Show(at, CONST::PYROTECHNIST_ROCKET_DAMAGE_RADIUS * CONST::CELL_RADIUS,
                               CONST::PYROTECHNIST_ROCKET_DAMAGE, true, 0, true);
  for (int i = 0; i < kills; ++i) Kelto_Progress::IncParam(ACHIEVEMENT::FIREWORK);
}

void Pyrotechnist::LateTick() {
  JumpEnemy::LateTick();
  // `StartSpecial` has already cleared `_isItem`, so this test must come first: it keeps the
  // rocket's bones visible in the walker's hands during the planting clip.
  if (_phase == PHASE::SPECIAL_START) return;
  if (!_isItem) {
    for (const auto& ref : itemBones)
      if (engine::Object* bone = ref.get()) bone->transform().SetLocalScale({0, 0, 0});
    return;
  }
  if (GameLogic::isPause() || _phase > PHASE::JUMP_END) return;
  const float before = _wickTime;
  _wickTime -= time().deltaTime;
  engine::Object* item = itemBones.empty() ? nullptr : itemBones[0].get();
  if (_wickTime <= -CONST::PYROTECHNIST_WICK_TIME) {
    NewWickDelay();
    if (item) item->transform().SetLocalScale({1, 1, 1});
    return;
  }
  if (_wickTime > 0) return;
  // True only on the tick in which the countdown crosses 0, so the sound plays once per lighting.
  if (before > 0) PlaySound(spec_sounds[0]);
  // Over a 2 s burn `w` runs from 0 to 1. The swelling is 0 at both ends and 0.5 in the middle, so
  // after 1 s the bone is drawn at 1.5 times its size.
  const float w = -0.5f * _wickTime;
  const float a = 2 * w * (1 - w);
  if (item) item->transform().SetLocalScale({1 + a, 1 + a, 1});
  if (engine::Random::value() < 0.05f && item) {
    WalkerPuff* puff = WalkerPuff::Show(world(), object().parent(), item->transform().position(),
                                        WalkerPuff::kSpark, 0.15f, 0.3f);
    puff->velocity = {engine::Random::Range(-0.6f, 0.6f), engine::Random::Range(0.3f, 1.0f)};
  }
}
