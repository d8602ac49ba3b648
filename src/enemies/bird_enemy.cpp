/*
 * Flies a bird leftwards and lets the ends of its clips drive it: at the end of each wing beat
 * PhaseUpdate, called from the base's late hook, chooses between a dive, the special and another
 * beat. A dive follows a curve from a stored start point and may hit one of two targets at set
 * heights. A bird tapped during the special's loop, or told to retire, falls along the same curve
 * and blasts the walker or plate it meets. SetUp needs the clip lengths that Init reads, and the
 * start point must be stored before a dive or fall begins.
 */
#include "enemies/bird_enemy.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_collision.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/jump_enemy.h"
#include "enemies/plate_enemy.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/boom.h"
#include "forces/effect_burst.h"
#include "forces/fertilizer.h"

using PHASE = BIRD_ENEMY_PHASE;

namespace {

// Where a bag hit or a crash starts the death clip: past its first flutter.
constexpr float kHitDeathTime = 0.26f;
// The registry's small blast: the crash is seen where it hurts.
constexpr int kSmallBlast = 4;

}  // namespace

// --- Set-up.

void BirdEnemy::Init() {
  BaseEnemy::Init();
  const engine::Animation* player = anim.get();
  animLength.assign(_animName.size(), 0);
  for (size_t i = 0; i < _animName.size(); ++i)
    animLength[i] = player ? player->ClipLength(_animName[i]) : 0;
  // Only some birds get a special, at a beat number from 4 up: a roll of 0 gives 4, a roll of 0.5
  // gives 4 + 8 = 12. The others keep -1.
  if (engine::Random::value() < CONST::STURDLY_FELLOW_CHANSE)
    _specialNumber = 4 + static_cast<int>(17 * engine::Random::value());
  else
    _specialNumber = -1;
}

void BirdEnemy::SetUp(float health, float speed, float beatCells, bool bothBeats) {
  _health = _healthMax = health;
  const float u = engine::Random::value();
  const int complexity = Kelto_Progress::complexity(GameLogic::levelLocationNumber());
  const int row = std::clamp(complexity + 2, 0, static_cast<int>(CONST::FLY_SPEED_MUL.size()) - 1);
  // The roll spreads the speed evenly round its base: u = 0 gives 1 - dispersion, 0.5 gives 1, and
  // 1 would give 1 + dispersion.
  _speed = speed * (1 + CONST::FLY_SPEED_DISPERSION * (2 * u - 1)) * CONST::FLY_SPEED_MUL[row];
  const float beat = beatCells * CONST::CELL_SIZE.x / _speed;
  engine::Animation* player = anim.get();
  for (int clip : {MOV, MOV2}) {
    if (clip == MOV2 && !bothBeats) continue;
    const float own = animLength[clip];
    // A missing clip keeps length 0, so HasClip goes on refusing it. For the others the beat
    // becomes the length and playback is matched to it: a 1 s clip with a 0.5 s beat plays at
    // speed 2.
    if (own <= 0) continue;
    animLength[clip] = beat;
    if (player && beat > 0)
      if (engine::AnimationState* state = player->State(_animName[clip])) state->speed = own / beat;
  }
}

void BirdEnemy::OnFirstFrame() {
  // Multiplies in place, so it must run once, and after SetUp, which assigns the speed afresh.
  _speed *= speedScale;
}

void BirdEnemy::OnRemove() {
  BaseEnemy::OnRemove();
  EnemyDepthSort::RemoveFly(&object());
}

void BirdEnemy::Appearance() {
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER;
  transform().SetLocalScale({s, s, s});
  transform().SetPosition({PathClass::XToCellCenterX(13), PathClass::YToCellBottomY(0),
                           -0.5f * engine::Random::value()});
  StartMove();
  EnemyDepthSort::AddFly(&object());
}

void BirdEnemy::StartMove() {
  _phase = PHASE::MOVE;
  _time = 0;
  PlayAnim(MOV, 0);
}

bool BirdEnemy::HasClip(int clip) const {
  return clip >= 0 && clip < static_cast<int>(animLength.size()) && animLength[clip] > 0;
}

// --- Queries.

Orvex::Box BirdEnemy::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  switch (_phase) {
    case PHASE::PREPEAR_FALL:
    case PHASE::START_FALL:
    case PHASE::FALL:
      return Orvex::Box({p.x - 0.4f * r, p.y - 0.4f * r}, {p.x + 0.3f * r, p.y + 0.4f * r});
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_LOOP:
      return Orvex::Box({p.x - 0.8f * r, p.y - 0.4f * r}, {p.x + 0.8f * r, p.y + 0.8f * r});
    default:
      return Orvex::Box({p.x - 0.5f * r, p.y - 0.2f * r}, {p.x + 0.5f * r, p.y + 0.4f * r});
  }
}

bool BirdEnemy::CanCollide() {
  // Relies on the order of the phase enum: DEATH and whatever is listed after it cannot be hit.
  // Place a new phase with this test and the one in CanEat in mind.
  return !_isEating && _phase < PHASE::DEATH;
}

float BirdEnemy::GetCoef() {
  // The half rate reaches both the clock in LateTick and the step in PhaseUpdate, so a slowed beat
  // takes twice as long and covers the same distance.
  return slowed() && _phase == PHASE::MOVE ? 0.5f : 1;
}

bool BirdEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

void BirdEnemy::StartEat() {
  BaseEnemy::StartEat();
  if (engine::Animation* player = anim.get())
    if (_currentAnim >= 0)
      if (engine::AnimationState* state = player->State(_animName[_currentAnim])) state->speed = 0;
}

// --- Effects.

bool BirdEnemy::Slowdown(float time) {
  return BaseEnemy::Slowdown(time);
}

void BirdEnemy::SaveDefaultValues() {
  // Saved once, before the first slowdown: saving again while slowed would take the halved speeds
  // for the normal ones. SetBeatSpeeds reads entry i as clip i, so the push order must follow the
  // clip numbers.
  if (!_animSpeed.empty()) return;
  const engine::Animation* player = anim.get();
  for (int clip : {MOV, MOV2}) {
    if (clip == MOV2 && !HasClip(MOV2)) continue;
    const engine::AnimationState* state = player ? player->State(_animName[clip]) : nullptr;
    _animSpeed.push_back(state ? state->speed : 1);
  }
}

void BirdEnemy::SetBeatSpeeds(float factor) {
  engine::Animation* player = anim.get();
  if (!player) return;
  // Scales the saved speeds, not the current ones, so repeated calls do not add up. Until the
  // first slowdown the list is empty and nothing changes, as when the base clears the effects at
  // creation.
  for (size_t i = 0; i < _animSpeed.size(); ++i)
    if (engine::AnimationState* state = player->State(_animName[i]))
      state->speed = _animSpeed[i] * factor;
}

void BirdEnemy::SetSlowdownEffect() {
  SaveDefaultValues();
  BaseEnemy::SetSlowdownEffect();
  SetBeatSpeeds(0.5f);
}

void BirdEnemy::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  SetBeatSpeeds(1);
}

void BirdEnemy::Poison(float time) {
  switch (_phase) {
    case PHASE::MOVE:
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_LOOP:
    case PHASE::SPECIAL_END:
      engine::Log("Poison");
      BaseEnemy::Poison(time);
      break;
    default:
      break;
  }
}

void BirdEnemy::ApplyDamage(float value, bool burn) {
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < 10000) return;
  // Read before the damage, because a lethal hit moves the phase to DEATH.
  const bool diving = _phase == PHASE::ATTACK_START || _phase == PHASE::ATTACK_LOOP;
  BaseEnemy::ApplyDamage(value, burn);
  if (diving && _health <= 0) Kelto_Progress::IncParam(ACHIEVEMENT::NOSEDIVE);
}

// --- Death, attack, retreat, the tap.

void BirdEnemy::StartDeath(bool /*burn*/) {
  BaseEnemy::StartDeath(false);
  _time = 0;
  _phase = PHASE::DEATH;
  PlayAnim(DEATH_CLIP, 0);
  transform().SetLocalEulerAngles({0, 0, 0});
  SetDefaultEffect();
  UnsetPoisonEffect();
}

void BirdEnemy::StartAttack() {
  BaseEnemy::StartAttack();
  _phase = PHASE::ATTACK_START;
  // The time left over from the last beat carries on into the clip and the curve.
  PlayAnim(AT, _time);
  _startAttackPosition = transform().position();
  SetDefaultEffect();
  UnsetPoisonEffect();
}

void BirdEnemy::StartRetire() {
  engine::Log("StartRetire");
  _retireStarted = true;
  _phase = PHASE::START_FALL;
  _time = 0;
  PlayAnim(AT, 0);
  PlaySound(ENEMY_SOUND::ATTACK);
  _startAttackPosition = transform().position();
  SetDefaultEffect();
  UnsetPoisonEffect();
}

bool BirdEnemy::Click(float x, float y) {
  // A bird in the frog's mouth is the frog's: a tap on it takes nothing.
  if (_phase != PHASE::SPECIAL_LOOP || _isEating) return false;
  if (!_GetCollider().IsIn({x, y})) return false;
  ReportKill();
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "BIRD CLICK");
  StartFall();
  return true;
}

void BirdEnemy::StartFall() {
  _phase = PHASE::PREPEAR_FALL;
  _time = 0;
  // PREPEAR_FALL does not move the bird, so this point still holds when the fall begins.
  _startAttackPosition = transform().position();
  PlayAnim(SPC_END, 0);
  SetDefaultEffect();
  UnsetPoisonEffect();
}

void BirdEnemy::Attack(int target) {
  // When the second target can be hit too, about half of the dives pass the first one by; the
  // phase stays as it is, and PhaseUpdate tries target 1 lower down.
  if (target == 0 && Fertilizer::CanAttack(1) && engine::Random::value() <= 0.5f) return;
  _time = kHitDeathTime;
  _phase = PHASE::DEATH;
  PlayAnim(DEATH_CLIP, kHitDeathTime);
  transform().SetLocalEulerAngles({0, 0, 0});
  Fertilizer::MakeDamage(target);
  PlaySound(ENEMY_SOUND::DEATH);
}

void BirdEnemy::CheckFallCollision() {
  const Orvex::Box me = _GetCollider();
  for (const auto& ref : JumpEnemy::all) {
    JumpEnemy* walker = ref.get();
    if (!walker || walker->IsDescent()) continue;
    if (Orvex::CollisionClass::GetIntersect(me, walker->GetCollider()).isExist) {
      // Return at once after this: the blast may change the list being walked, and one crash ends
      // the fall.
      Crash();
      return;
    }
  }
  for (const auto& ref : PlateEnemy::all) {
    PlateEnemy* plate = ref.get();
    if (!plate || !plate->CanCollide()) continue;
    if (Orvex::CollisionClass::GetIntersect(me, plate->GetCollider()).isExist) {
      Crash();
      return;
    }
  }
}

void BirdEnemy::Crash() {
  _time = kHitDeathTime;
  _phase = PHASE::DEATH;
  PlayAnim(DEATH_CLIP, kHitDeathTime);
  transform().SetLocalEulerAngles({0, 0, 0});
  PlaySound(ENEMY_SOUND::DEATH);
  EffectBurst::Spawn(kSmallBlast, object().parent(), transform().position());
  const int kills = Boom::MakeDamage(transform().position(),
                                     CONST::STURDLY_FELLOW_DAMAGE_RADIUS * CONST::CELL_RADIUS,
                                     CONST::STURDLY_FELLOW_DAMAGE, false);
  for (int i = 0; i < kills; ++i) Kelto_Progress::IncParam(ACHIEVEMENT::PRIDE);
}

void BirdEnemy::Die() {
  if (!object().destroyRequested()) world().Destroy(object());
}

// --- The phase machine.

void BirdEnemy::NextBeat() {
  const bool second = HasClip(MOV2) && engine::Random::value() < 0.2f;
  PlayAnim(second ? MOV2 : MOV, _time);
}

std::array<float, 2> BirdEnemy::FlyDown() {
  // Places the bird by the time since the start, not step by step, so the path does not depend on
  // the frame rate. Before the speed factor, t = 0.5 is 0.5 cell left and 0.25 down, and t = 1 is
  // 1 left and 2 down. Both heights are returned so that the caller can spot a crossed row.
  const float t = _time;
  const engine::Vec3 old = transform().position();
  const engine::Vec3 at =
      _startAttackPosition -
      CONST::BIRD_ATTACK_SPEED *
          engine::Vec3(t * CONST::CELL_SIZE.x, 2 * t * t * t * CONST::CELL_SIZE.y, 0);
  transform().SetPosition({at.x, at.y, old.z});
  const engine::Vec3 e = transform().localEulerAngles();
  transform().SetLocalEulerAngles({e.x, e.y, 60 * t});
  return {old.y, at.y};
}

void BirdEnemy::PhaseUpdate() {
  if (object().destroyRequested()) return;
  const float dt = time().deltaTime;
  const float W = CONST::CELL_SIZE.x;
  auto ended = [this](int clip) { return _time >= animLength[clip]; };
  switch (_phase) {
    case PHASE::MOVE: {
      engine::Vec3 p = transform().position();
      p.x -= _speed * dt * W * GetCoef();
      transform().SetPosition(p);
      if (!wasView && p.x < PathClass::XToCellCenterX(11)) {
        wasView = true;
        GameLogic::ViewEnemy(typeid(*this));
      }
      if (!ended(MOV)) break;
      // Takes off one beat rather than zeroing the clock, so the overshoot is kept: a 0.5 s beat
      // noticed at 0.52 s starts the next clip at 0.02 s.
      _time -= BeatLength();
      if (p.x < PathClass::XToCellCenterX(4.5f)) {
        StartAttack();
      } else if (HasClip(SPC_START) && _number == _specialNumber) {
        // Counted on here too, so that the same number does not start the special again after the
        // return to MOVE.
        ++_number;
        _phase = PHASE::SPECIAL_START;
        PlayAnim(SPC_START, _time);
        PlaySound(specSound);
      } else {
        ++_number;
        NextBeat();
      }
      break;
    }
    case PHASE::SPECIAL_START:
      if (!ended(SPC_START)) break;
      _time -= animLength[SPC_START];
      _phase = PHASE::SPECIAL_LOOP;
      PlayAnim(SPC_LOOP, _time);
      break;
    case PHASE::SPECIAL_LOOP:
      if (!ended(SPC_LOOP)) break;
      _time -= animLength[SPC_LOOP];
      // A count of 3 plays the loop three times: the ends bring it to 2, 1 and then 0.
      if (--_specialCount <= 0) {
        _phase = PHASE::SPECIAL_END;
        PlayAnim(SPC_END, _time);
      } else {
        PlayAnim(SPC_LOOP, _time);
      }
      break;
    case PHASE::SPECIAL_END:
      if (!ended(SPC_END)) break;
      _time -= animLength[SPC_END];
      _phase = PHASE::MOVE;
      PlayAnim(MOV, _time);
      break;
    case PHASE::ATTACK_START:
    case PHASE::ATTACK_LOOP: {
      if (_phase == PHASE::ATTACK_START && ended(AT)) {
        _phase = PHASE::ATTACK_LOOP;
        // Only the clip time is reduced. `_time` keeps counting from the dive's start, since
        // FlyDown computes the position from it and a reset would throw the bird back.
        PlayAnim(AT_LOOP, _time - animLength[AT]);
      }
      const auto [from, to] = FlyDown();
      const float row4 = PathClass::YToCellCenterY(4);
      const float row6 = PathClass::YToCellCenterY(6);
      // Comparing the heights before and after the step finds the crossing in a single frame,
      // however large the step.
      if (from >= row4 && to < row4 && Fertilizer::CanAttack(0))
        Attack(0);
      else if (from >= row6 && to < row6 && Fertilizer::CanAttack(1))
        Attack(1);
      // After a hit the phase is DEATH and its clip must play out; a bird that hit nothing is
      // removed below row 9.
      if (_phase != PHASE::DEATH && to < PathClass::YToCellCenterY(9)) Die();
      break;
    }
    case PHASE::DEATH: {
      engine::Vec3 p = transform().position();
      p.y -= _speed * 0.5f * dt * CONST::CELL_SIZE.y;
      transform().SetPosition(p);
      if (ended(DEATH_CLIP)) Die();
      break;
    }
    case PHASE::PREPEAR_FALL:
      if (!ended(SPC_END)) break;
      _phase = PHASE::START_FALL;
      // FlyDown measures the fall from 0, at the point StartFall stored, so the time spent in
      // SPC_END must not count.
      _time = 0;
      PlayAnim(AT, 0);
      PlaySound(ENEMY_SOUND::ATTACK);
      break;
    case PHASE::START_FALL:
    case PHASE::FALL: {
      if (_phase == PHASE::START_FALL && ended(AT)) {
        _phase = PHASE::FALL;
        PlayAnim(AT_LOOP, 0);
      }
      const auto [from, to] = FlyDown();
      (void)from;
      if (to < PathClass::YToCellCenterY(9)) {
        Die();
        break;
      }
      CheckFallCollision();
      break;
    }
    default:
      break;
  }
}
