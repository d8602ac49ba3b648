/*
 * `Aim` stores home, the chosen cell and the landing point; `Shot` turns the distance into a
 * flight time and leaves IDLE. From then on `UpdatePhase` places the body from the current phase
 * every tick and calls `NextPhase` when a phase has run out or an enemy touches the cell.
 * `NextPhase` counts through the jump phases, calls `Burst` on leaving ATTACK_END and hands the
 * reload phases to the base. A zero home or target vector means "not set", and several steps
 * depend on that.
 */
#include "forces/pumpkin.h"

#include <cmath>
#include <typeinfo>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "enemies/base_enemy.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/ammo_info.h"
#include "forces/ammo_tuning.h"
#include "forces/base_ammo.h"
#include "forces/boom.h"
#include "forces/effect_burst.h"
#include "screens/buble_text.h"
#include "screens/comics_text.h"

namespace {

// The pumpkin pays its jump itself, so the base's shot cost is none.
const PlantKindTuning kTuning{0,
                              "",
                              "",
                              CONST::PUMPKIN_SAVING_CHARGE_COUNT,
                              &CONST::PUMPKIN_SECRET_ADD_DAMAGE,
                              &CONST::PUMPKIN_SECRET_ADD_AMMO,
                              &CONST::PUMPKIN_SECRET_SAVING_CHARGE_COUNT,
                              true};

constexpr int kSuperEffect = 4;
constexpr int kReloadBubble = 4;

int Index(PLANT_PHASE phase) {
  return static_cast<int>(phase);
}

// Covers phases 1 to 5, so the crouch before the jump and the wait on the shelf count too.
bool Airborne(PLANT_PHASE phase) {
  return Index(phase) >= Index(PLANT_PHASE::AIM_START) &&
         Index(phase) <= Index(PLANT_PHASE::ATTACK_END);
}

bool IsZero(engine::Vec3 v) {
  return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

void Pumpkin::Init() {
  param = PlantParameter(0, CONST::PUMPKIN_CHARGE_COUNT, 1, 0, 0);
  _visibleCount = CONST::PUMPKIN_VISIBLE_COUNT;
  if (engine::Animation* a = anim.get())
    for (int i = 0; i < 10; ++i)
      if (engine::AnimationState* s = a->State(_animName[i])) param.phaseLength[i] = s->length();
  const int loop = Index(PLANT_PHASE::RELOAD_LOOP);
  // The phase is stretched and the clip slowed by the same factor, so one pass still fills it: a 1
  // s clip at speed 1 takes 1.5 s. The speed is divided in place, so running this again on the
  // same animation would slow it further.
  param.phaseLength[loop] *= 1.5f;
  if (engine::Animation* a = anim.get())
    if (engine::AnimationState* s = a->State(_animName[loop])) s->speed /= 1.5f;
  _ammoCount = param.ammoCount;
  NextPhase(false);
  AfterUpgrade();
}

bool Pumpkin::HitTest(engine::Vec2 position) {
  // Measured from home rather than from the body, so the touch area stays in the line while the
  // pumpkin is away.
  const engine::Vec3 from = HomeKnown() ? _startPosition : transform().position();
  return _hitRect.Contains(position - from.xy());
}

void Pumpkin::Aim(engine::Vec2 position) {
  if (_phase != PLANT_PHASE::IDLE) return;
  _targetPosition = {position.x, position.y, 0};
  float best = kNoCell;
  std::shared_ptr<Node> found;
  for (const auto& shelf : Shelf::all) {
    if (!shelf) continue;
    for (int c = shelf->x; c <= shelf->x + shelf->width - 1; ++c) {
      // A shelf may reach beyond the allowed columns; one at x 0 with width 5 offers only columns
      // 2, 3 and 4.
      if (c < 2 || c > 11) continue;
      const engine::Vec3 q =
          PathClass::XYToCellCenter(static_cast<float>(c), static_cast<float>(shelf->y) + 0.5f);
      const float d = (position - q.xy()).sqrMagnitude();
      // Squared distances are enough for finding the nearest; the strict comparison keeps the
      // first cell found on a tie.
      if (d < best) {
        best = d;
        found = std::make_shared<Node>(c, shelf->y, shelf);
      }
    }
  }
  if (!found) {
    // With the target cleared, a release in IDLE starts no jump and costs no points.
    _targetPosition = engine::Vec3::zero();
    ShowArrow(false);
    return;
  }
  _node = found;
  ShowArrow(true);
  _targetPosition.x = PathClass::XToCellCenterX(static_cast<float>(_node->x));
  // The landing point is 0.15 of a cell below the centre; the arrow adds the same amount back and
  // so sits on the centre.
  _targetPosition.y =
      PathClass::YToCellCenterY(static_cast<float>(_node->y)) - 0.15f * CONST::CELL_SIZE.y;
  if (engine::Object* a = arrow.get())
    a->transform().SetPosition(
        {_targetPosition.x, _targetPosition.y + 0.15f * CONST::CELL_SIZE.y, 0});
  // Recorded only once, while the body still stands in IDLE, and before the next line takes its
  // depth from it.
  if (!HomeKnown()) _startPosition = transform().position();
  _targetPosition.z = _startPosition.z;
}

void Pumpkin::Shot() {
  if (_phase == PLANT_PHASE::IDLE && !IsZero(_targetPosition)) {
    _time = 0;
    const int loop = Index(PLANT_PHASE::AIM_LOOP);
    engine::AnimationState* s = anim ? anim->State(_animName[loop]) : nullptr;
    const float clip = s ? s->length() : 0;
    // Flight time grows linearly with distance: at 3 cell radii the flight lasts 6 clip lengths.
    // The clip is then slowed to play once over the whole flight, here at speed 1/6. This must be
    // set before the phase machine reaches AIM_LOOP.
    param.phaseLength[loop] =
        2 * clip * (_targetPosition - _startPosition).magnitude() / CONST::CELL_RADIUS;
    if (s && param.phaseLength[loop] > 0) s->speed = clip / param.phaseLength[loop];
    NextPhase(true);
    // Charged on every jump; `Burst` gives the same amount back on a hit.
    GameLogic::AddPoints(-CONST::PUMPKIN_SHOT_AMMO_POINTS, "PUMPKIN SHOT");
  }
  ShowArrow(false);
  engine::Log("Shot");
  if ((_phase == PLANT_PHASE::RELOAD_START || _phase == PLANT_PHASE::RELOAD_LOOP) && _canBuble) {
    _buble = BubleText::Create(transform().position() + engine::Vec3(0.3f, 0.6f, 0), kReloadBubble,
                               2.5f);
    // Keeps repeated presses during the reload from creating further bubbles.
    _canBuble = false;
  }
}

void Pumpkin::Shot(bool quake) {
  engine::Log("Shot quake");
  if (quake)
    ShowArrow(false);
  else
    BasePlant::Shot(false);
}

void Pumpkin::StartReload() {
  // A reload started mid-jump would skip the burst, since that happens only on leaving ATTACK_END.
  if (Airborne(_phase)) return;
  _time = 0;
  _phase = PLANT_PHASE::RELOAD_START;
  PlayPhaseClip(false, 0);
}

void Pumpkin::UpdatePhase() {
  _time += time().deltaTime;
  const float length = PhaseLength(_phase);
  if (_time >= length) {
    // The surplus is carried over: 0.53 s into a 0.5 s phase starts the next one at 0.03 s.
    _time -= length;
    if (_phase == PLANT_PHASE::ATTACK_LOOP) {
      _visibleCount -= 1;
      // Stepping back to ATTACK makes `NextPhase` enter ATTACK_LOOP again. From a count of 2, the
      // first end leaves 1 and repeats, the second leaves 0 and goes on to ATTACK_END.
      if (_visibleCount > 0) _phase = PLANT_PHASE::ATTACK;
    }
    // Stepping back to NO makes IDLE follow itself; otherwise the end of the idle clip would start
    // a jump nobody asked for.
    if (_phase == PLANT_PHASE::IDLE) _phase = PLANT_PHASE::NO;
    NextPhase(false);
  }
  switch (_phase) {
    case PLANT_PHASE::AIM_LOOP: {
      const float flight = PhaseLength(PLANT_PHASE::AIM_LOOP);
      // Without a flight time the body goes straight to the target, which avoids dividing by zero.
      const float s = flight > 0 ? _time / flight : 1;
      // The arc is zero at both ends and highest halfway, where s * (1 - s) is 0.25: a 0.4 s
      // flight rises exactly one cell height.
      const float rise = s * (1 - s) * CONST::CELL_SIZE.y * 10 * flight;
      transform().SetPosition(_startPosition * (1 - s) + _targetPosition * s +
                              engine::Vec3(0, rise, BaseAmmo::kFlightDepth));
      break;
    }
    case PLANT_PHASE::ATTACK:
    case PLANT_PHASE::ATTACK_LOOP:
    case PLANT_PHASE::ATTACK_END:
      transform().SetPosition(_targetPosition + engine::Vec3(0, 0, BaseAmmo::kFlightDepth));
      break;
    default:
      if (HomeKnown()) transform().SetPosition(_startPosition);
      break;
  }
  if (_phase == PLANT_PHASE::ATTACK_LOOP && _node) {
    for (size_t i = 0; i < BaseEnemy::all.size(); ++i) {
      BaseEnemy* enemy = BaseEnemy::all[i].get();
      if (!enemy || !enemy->PumpkinCollide(*_node)) continue;
      _time = 0;
      NextPhase(true);
      // One touch is enough; a second `NextPhase` in the same tick would leave ATTACK_END and
      // burst before its clip had played.
      break;
    }
  }
  UpdateReload();
}

void Pumpkin::NextPhase(bool blend) {
  if (Index(_phase) >= Index(PLANT_PHASE::RELOAD_START)) {
    // The used target is dropped, so the next jump needs a new aim.
    _targetPosition = engine::Vec3::zero();
    BasePlant::NextPhase(blend);
    return;
  }
  if (_phase == PLANT_PHASE::ATTACK_END) {
    // Runs before the phase moves on, while the body is still at the landing point; later in the
    // tick `UpdatePhase` puts it back home.
    Burst();
    // If the burst led to the victory pose, adding one would turn VICTORY (9) into ALL (10).
    if (_phase == PLANT_PHASE::VICTORY) return;
  }
  const bool leavingIdle = _phase == PLANT_PHASE::IDLE;
  _phase = static_cast<PLANT_PHASE>(Index(_phase) + 1);
  PlayPhaseClip(leavingIdle, 0);
  if (_phase == PLANT_PHASE::AIM_START) PlaySound(PUMPKIN_SOUND::JUMP_START);
  if (_phase == PLANT_PHASE::ATTACK) PlaySound(PUMPKIN_SOUND::JUMP_END);
}

float Pumpkin::BurstDamage() const {
  float damage = ammo_tuning::Damage(UPGRADE_ENTITY::PUMPKIN, CONST::PUMPKIN_DAMAGE,
                                     CONST::PUMPKIN_DAMAGE_2, CONST::PUMPKIN_ADD_DAMAGE);
  if (GetGadgetLevel() > 0) damage += GadgetDamage();
  return damage;
}

void Pumpkin::Burst() {
  const float damage = BurstDamage();
  const engine::Vec3 at = transform().position();
  const float radius = CONST::CELL_RADIUS * CONST::PUMPKIN_DAMAGE_RADIUS;
  int hits = 0;
  if (_isSuper) {
    const int kills = Boom::MakeDamage(at, radius * CONST::PUMPKIN_SUPER_DAMAGE_RADIUS_COEF,
                                       CONST::PUMPKIN_SUPER_DAMAGE_COEF * damage, true, hits);
    EffectBurst::Spawn(kSuperEffect, object().parent(), at);
    ComicsText::Appearance(at.xy(), COMICS_TEXT::KABOOM);
    if (kills >= 4) Kelto_Progress::IncParam(ACHIEVEMENT::RED_PUMPKIN);
  } else {
    Boom::Show(at, radius, damage, true, 0, true, hits);
  }
  if (hits >= 1) GameLogic::AddPoints(CONST::PUMPKIN_SHOT_AMMO_POINTS, "PUMPKIN HIT");
  _visibleCount = CONST::PUMPKIN_VISIBLE_COUNT;
  _ammoNumber += 1;
  // The counter starts at 1, so with a super number of 3 the second landing arms the super burst
  // and the third delivers it. The upgrade is tested at the arming landing, and the counter
  // restarts whether or not it is high enough.
  if (_ammoNumber >= CONST::PUMPKIN_SUPER_NUMBER) {
    _ammoNumber = 0;
    _isSuper = _upgradeValue > 1;
  } else {
    _isSuper = false;
  }
  SetSuperMaterial(_isSuper);
}

void Pumpkin::AfterUpgrade() {
  BasePlant::AfterUpgrade();
  if (_upgradeValue <= 1) SetSuperMaterial(false);
}

void Pumpkin::Victory() {
  // The win may come while the pumpkin is in the air or on a shelf, so it is put back in the line
  // before posing.
  if (HomeKnown()) transform().SetPosition(_startPosition);
  BasePlant::Victory();
}

const PlantKindTuning* Pumpkin::KindTuning() const {
  // The exact type is compared, so a class derived from this one gets the base's tuning instead.
  return typeid(*this) == typeid(Pumpkin) ? &kTuning : BasePlant::KindTuning();
}

bool Pumpkin::AimsAnywhere() const {
  return typeid(*this) == typeid(Pumpkin);
}

void Pumpkin::SetSuperMaterial(bool isSuper) {
  if (FigureRenderer* body = smr.get()) body->SetPartLook(kBodyPart, isSuper ? kSuperLook : "");
}

void Pumpkin::PlaySound(PUMPKIN_SOUND sound) {
  PlaySound(sound == PUMPKIN_SOUND::JUMP_START ? jumpStart : jumpEnd);
}

void Pumpkin::ShowArrow(bool on) {
  engine::Object* a = arrow.get();
  if (!a) return;
  a->SetActive(on);
  // The arrow is drawn at its own size, not at the fighter's scale.
  const float scale = transform().localScale().x;
  if (on && scale > 0) a->transform().SetLocalScale(engine::Vec3::one() / scale);
}

bool Pumpkin::HomeKnown() const {
  return !IsZero(_startPosition);
}
