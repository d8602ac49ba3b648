#include "enemies/dyson.h"

#include "battle/boss_type.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"
#include "screens/camera_debug.h"

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

namespace {

constexpr int Index(ANIM clip) {
  return static_cast<int>(clip);
}

}  // namespace

// The walker's clip table with Dyson's names: it never parachutes ("NO" names no clip), rests
// with "idle" where a walker lands, and has one special clip "spc" with no end clip.
const std::vector<std::string> Dyson::_animName{
    "NO",          "idle",     "mov",       "jump_start", "jump",   "jump_end",   "mov2",
    "jump_start2", "jump2",    "jump_end2", "spc",        "NO",     "at",         "at_loop",
    "at2",         "at_loop2", "death",     "death_loop", "death2", "death_loop2"};

void Dyson::Init() {
  JumpEnemy::Init();
  _health = _healthMax = GameLogic::GetBossHealth(BOSS_TYPE::DYSON);
  // Each of the two half-cell steps of a cell takes 1 / the level's boss speed.
  const float step = 1 / GameLogic::dysonSpeed();
  animLength[Index(ANIM::MOVE)] = step;
  if (engine::Animation* player = anim.get()) {
    const float natural = player->ClipLength(_animName[Index(ANIM::MOVE)]);
    if (natural > 0) ClipSpeed(ANIM::MOVE, natural / step);
  }
  // Its end wins the battle: the frog must leave it be.
  notEdible = true;
}

void Dyson::OnRemove() {
  JumpEnemy::OnRemove();
  // Gone off the field after its retreat leap or its death fall (a death without a fall clip
  // ends in the start of its death).
  if (_phase == PHASE::ESCAPE || _phase == PHASE::DEATH_LOOP || _phase == PHASE::DEATH_START)
    GameLogic::GameOver(true);
}

Orvex::Box Dyson::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.3f * r, p.y + 2 * r});
}

void Dyson::StartDeath(bool /*burn*/) {
  if (CONST::MUST_BOSS_DIE(BOSS_TYPE::DYSON, GameLogic::locationNumber(),
                           GameLogic::levelNumber())) {
    JumpEnemy::StartDeath(false);
  } else {
    // It turns back: it finishes its cell at its natural walking pace, and being retired
    // leaps off at the next cell.
    _retireStarted = true;
    _idleCount = 0;
    const float natural = anim ? anim->ClipLength(_animName[Index(ANIM::MOVE)]) : 0;
    const float slow = Length(ANIM::MOVE);
    if (natural > 0 && slow > 0) {
      if (_currentAnim == Index(ANIM::MOVE)) _time = _time * natural / slow;
      animLength[Index(ANIM::MOVE)] = natural;
      ClipSpeed(ANIM::MOVE, 1);
      // A slowdown ending later restores this speed, not the plodding one.
      if (!_animSpeed.empty()) _animSpeed[0] = 1;
      if (_currentAnim == Index(ANIM::MOVE)) Play(ANIM::MOVE);
    }
  }
  Enemies::StartWin();
}

bool Dyson::StartSpecial() {
  if (_phase == PHASE::MOVE_TO_CELL) {
    if (engine::Random::value() > kSpecialDrawThreshold) return false;
    _phase = PHASE::SPECIAL_START;
    Play(ANIM::SPECIAL_START);
    PlaySound(sounds[1]);
    return true;
  }
  if (_phase == PHASE::JUMP_END) {
    _currentNode = _nextNode;
    _phase = PHASE::LAND_END;
    Play(ANIM::LAND_END);
    _idleCount = CONST::DYSON_IDLE_COUNT;
    return true;
  }
  return false;
}

void Dyson::StartSpecialEnd() {
  _phase = PHASE::SPECIAL_END;
  NextPhase(false);
}

void Dyson::NextPhase(bool blend) {
  if (_phase == PHASE::JUMP) {
    PlaySound(sounds[0]);
    CameraDebug::Shake(kLandingShake);
  } else if (_phase == PHASE::LAND_END) {
    if (--_idleCount > 0) {
      Play(ANIM::LAND_END);
      return;
    }
  }
  JumpEnemy::NextPhase(blend);
}
