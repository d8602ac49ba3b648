/*
 * Steps the fighter's phase machine from `LateTick`: `UpdatePhase` collects time in `_time`, and
 * once the phase's length is reached `NextPhase` does the work of the phase being left, adds one
 * to its number and hands over to `StepInto`, which plays the new clip or passes on. To repeat or
 * skip a phase, `NextPhase` first moves `_phase` so that the added one lands on the target. `Aim`
 * and `Shot` push the same machine between ticks and share `_phase`, `_time` and `_mustShot` with
 * it. `Init` must fill the phase lengths before the first step.
 */
#include "forces/base_plant.h"

#include <algorithm>
#include <cmath>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/ammo_info.h"
#include "forces/base_ammo.h"
#include "forces/bonuses.h"
#include "screens/buble_text.h"
#include "screens/zero_zed.h"

namespace {

constexpr int kReloadBubble = 4;
// A chain of phases without clips is walked at most this far in one step; the machine then
// waits in the phase it reached until its next step.
constexpr int kMaxSkippedPhases = static_cast<int>(PLANT_PHASE::ALL);

int Index(PLANT_PHASE phase) {
  return static_cast<int>(phase);
}

bool IsReloading(PLANT_PHASE phase) {
  return phase == PLANT_PHASE::RELOAD_START || phase == PLANT_PHASE::RELOAD_LOOP ||
         phase == PLANT_PHASE::RELOAD_END;
}

// The phases that wait for the player (a press, a release): never skipped, so a fighter whose
// figure lacks their clips rests in them instead of aiming or firing by itself.
bool IsHolding(PLANT_PHASE phase) {
  return phase == PLANT_PHASE::IDLE || phase == PLANT_PHASE::AIM_LOOP;
}

}  // namespace

// Indexed by phase number in `Init` and `CurrentClipName`, so the order must follow the phases'
// order.
const std::array<std::string, 10> BasePlant::_animName{
    "idle",   "at_start",  "aim_loop", "at",      "at_loop",
    "at_end", "rel_start", "rel_loop", "rel_end", "victory"};

BasePlant::BasePlant() {
  const float r = CONST::CELL_RADIUS;
  _hitRect = engine::Rect(-1.5f * r, -0.75f * r, 2.25f * r, 2 * r);
}

BasePlant::~BasePlant() = default;

// --- Engine hooks.

void BasePlant::OnCreate() {
  transform().SetLocalScale(engine::Vec3::one() * (CONST::CHARACTER_SIZE_MULTIPLIER * SIZE));
  aimCallback_ = CameraDebug::onAfterRenderCallback.Add([this] { ShowAim(); }, this);
  Init();
  if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(0, 0);
}

void BasePlant::OnFirstFrame() {
  if (!Upgrade::IsAddDamage(GameLogic::inGame(), GameLogic::levelLocationNumber())) return;
  const PlantKindTuning* kind = KindTuning();
  const int saving = kind ? kind->artifactSavingLoops : 0;
  // At least one loop remains: with a saving of 2, 5 loops become 3 and 2 loops become 1.
  param.reloadLoopCount = std::max(1, param.reloadLoopCount - saving);
}

void BasePlant::OnRemove() {
  // The callback holds a bare `this`, so it must be taken out before the fighter is gone.
  CameraDebug::onAfterRenderCallback.Remove(aimCallback_);
  aimCallback_ = 0;
}

void BasePlant::LateTick() {
  if (!upgrade.empty()) {
    if (_upgradeValue <= 0 && upgrade[0])
      upgrade[0]->transform().SetLocalScale(engine::Vec3::zero());
    if (_upgradeValue <= 1 && upgrade.size() > 1 && upgrade[1])
      upgrade[1]->transform().SetLocalScale(engine::Vec3::zero());
  }
  if (_phase == PLANT_PHASE::VICTORY) return;
  if (!GameLogic::isPause() || GameLogic::isStartingLevel()) {
    RotateHead();
    // `_currentAnimPos` is both flag and store: -1 while the clip runs, else the clip time kept at
    // the pause, from which the clip resumes here.
    if (_currentAnimPos >= 0) {
      if (engine::Animation* a = anim.get()) {
        const std::string& clip = CurrentClipName();
        if (!clip.empty() && a->Play(clip))
          if (engine::AnimationState* s = a->State(clip)) s->time = _currentAnimPos;
      }
      _currentAnimPos = -1;
    }
    UpdatePhase();
  } else if (_currentAnimPos < 0) {
    float clipTime = 0;
    if (engine::Animation* a = anim.get()) {
      if (const engine::AnimationState* s = a->State(CurrentClipName())) clipTime = s->time;
      a->Stop();
    }
    // Now 0 or more, so later paused ticks skip this branch and don't overwrite the stored time
    // with that of the stopped clip.
    _currentAnimPos = clipTime;
  }
}

// --- Set-up.

void BasePlant::Init() {
  engine::Animation* a = anim.get();
  for (int i = 0; i < 10; ++i) {
    engine::AnimationState* s = a ? a->State(_animName[i]) : nullptr;
    if (!s) continue;
    const auto phase = static_cast<PLANT_PHASE>(i);
    if (phase == PLANT_PHASE::ATTACK || phase == PLANT_PHASE::ATTACK_LOOP) {
      param.phaseLength[i] = param.attackLoopPeriod;
      // The clip spans exactly one period; with no period it keeps its own pace.
      s->speed = param.attackLoopPeriod > 0 ? s->length() / param.attackLoopPeriod : 1;
    } else {
      param.phaseLength[i] = s->length();
    }
  }
  _ammoCount = param.ammoCount;
  AfterUpgrade();
  NextPhase(false);
}

void BasePlant::AfterUpgrade() {
  _upgradeValue = Upgrade::GetValue(upgradeEntity, GameLogic::levelLocationNumber());
}

void BasePlant::InitParameters() {
  const float r = CONST::CELL_RADIUS;
  _hitRect = engine::Rect(-r, -0.5f * r, 1.5f * r, 1.5f * r);
}

// --- The line's calls.

bool BasePlant::HitTest(engine::Vec2 position) {
  if (_phase == PLANT_PHASE::VICTORY) return false;
  return _hitRect.Contains(position - transform().position().xy());
}

void BasePlant::Aim(engine::Vec2 position) {
  if (_phase != PLANT_PHASE::IDLE && _phase != PLANT_PHASE::AIM_START &&
      _phase != PLANT_PHASE::AIM_LOOP)
    return;
  if (_phase == PLANT_PHASE::IDLE) {
    _time = 0;
    NextPhase(true);
  }
  const float r = CONST::CELL_RADIUS;
  const engine::Vec2 origin = transform().position().xy() + engine::Vec2(0, r);
  // A point too close or too far left keeps the last aim. Measured from the origin in units of
  // `r`, (1.5, 0) fails, as 2.25 < 4, and (1.5, 1.5) passes with 4.5.
  if (position.x - origin.x >= 1.2f * r && (position - origin).sqrMagnitude() >= 4 * r * r)
    _aimPosition = position;
}

void BasePlant::Shot() {
  switch (_phase) {
    case PLANT_PHASE::VICTORY:
      return;
    case PLANT_PHASE::AIM_START:
      // Released before the aiming clip ended: the shot is kept, and `StepInto` starts the attack
      // when AIM_LOOP is reached.
      _mustShot = true;
      return;
    case PLANT_PHASE::AIM_LOOP:
      _time = 0;
      // Enters the attack only; the projectile is made when the ATTACK phase is left.
      NextPhase(true);
      break;
    default:
      break;
  }
  if (_phase == PLANT_PHASE::RELOAD_START || _phase == PLANT_PHASE::RELOAD_LOOP) {
    // At most one bubble per reload: `_canBuble` turns true again when `NextPhase` leaves
    // RELOAD_END.
    if (_canBuble) {
      ShowReloadBubble(2.5f);
      _canBuble = false;
    }
    GameLogic::IntroTutorial();
  }
}

void BasePlant::Shot(bool /*quake*/) {
  Shot();
}

void BasePlant::StartReload() {
  // Jumps straight to the phase, past `NextPhase`, so no bubble appears and `_ammoCount` is not
  // touched here.
  _time = 0;
  _phase = PLANT_PHASE::RELOAD_START;
  PlayPhaseClip(false, 0);
  PlaySound(relSound);
}

void BasePlant::SetInfo() {
  if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(param.ammoCount, param.ammoCount);
}

void BasePlant::Victory() {
  _phase = PLANT_PHASE::VICTORY;
  PlayPhaseClip(false, 0);
  if (BubleText* b = _buble.get()) b->Hide();
  if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(0, 0);
}

void BasePlant::TakeGadget() {
  if (_gadgetLevel >= 3) return;
  const int g = ++_gadgetLevel;
  if (engine::Object* old = glow.get()) world().Destroy(*old);
  glow.reset();
  const PlantKindTuning* kind = KindTuning();
  if (g - 1 < static_cast<int>(gadgets.size()) && gadgets[g - 1]) {
    engine::Object& made = world().Instantiate(gadgets[g - 1], &object());
    const bool above = kind && kind->glowAbove;
    made.transform().SetLocalPosition(above ? engine::Vec3(0, 0.2f, 0.2f)
                                            : engine::Vec3(0, -0.2f, 0.2f));
    if (above) made.transform().SetLocalScale(engine::Vec3::one() * 1.25f);
    glow = &made;
  }
  if (kind && kind->gadgetSavingLoops) {
    // Each gadget adds its own entry on top of the earlier ones: entries 1, 1, 2 give 4 extra
    // rounds at level 3.
    if (kind->gadgetAddAmmo) param.ammoCount += (*kind->gadgetAddAmmo)[g - 1];
    param.reloadLoopCount -= (*kind->gadgetSavingLoops)[g - 1];
  }
  _ammoCount = param.ammoCount;
  // Outside 1 to 128 the count falls back to a single loop, so savings larger than the loops left
  // can't bring it to 0.
  if (param.reloadLoopCount <= 0 || param.reloadLoopCount > 128) param.reloadLoopCount = 1;
  _reloadLoopCount = param.reloadLoopCount;
  if (!IsReloading(_phase))
    if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(_ammoCount, param.ammoCount);
}

void BasePlant::ImpactAmmo(int wave) {
  // A volley of several projectiles refunds once: the first hit stores its number, and later hits
  // with the same number stop here.
  if (std::find(_waves.begin(), _waves.end(), wave) != _waves.end()) return;
  _waves.push_back(wave);
  if (const PlantKindTuning* kind = KindTuning())
    GameLogic::AddPoints(kind->shotCost, kind->hitReason);
}

// --- The phase machine.

float BasePlant::PhaseLength(PLANT_PHASE phase) const {
  const int i = Index(phase);
  return i >= 0 && i < 10 ? param.phaseLength[i] : 0;
}

const std::string& BasePlant::CurrentClipName() const {
  static const std::string none;
  const int i = Index(_phase);
  return i >= 0 && i < 10 ? _animName[i] : none;
}

void BasePlant::UpdatePhase() {
  _time += time().deltaTime;
  const float length = PhaseLength(_phase);
  if (_time >= length) {
    // The surplus carries into the next phase, so frame length doesn't slow the rate of fire: 0.32
    // s in a 0.3 s phase leaves 0.02 s.
    _time -= length;
    // Stepping back one makes the added one land on the same phase again, so aiming and idling
    // loop until the player acts.
    if (_phase == PLANT_PHASE::AIM_LOOP && !_mustShot) _phase = PLANT_PHASE::AIM_START;
    if (_phase == PLANT_PHASE::IDLE) _phase = PLANT_PHASE::NO;
    NextPhase(false);
  }
  UpdateReload();
}

void BasePlant::NextPhase(bool blend) {
  switch (_phase) {
    case PLANT_PHASE::ATTACK:
      // With `attackLoopCount` 3 a volley makes 4 shots: one on leaving ATTACK, then one at each
      // end of ATTACK_LOOP while the count runs 3, 2, 1, 0. With 0 the loop is skipped and only
      // the first shot is made.
      if (param.attackLoopCount < 1)
        _phase = PLANT_PHASE::ATTACK_LOOP;
      else
        _attackLoopCount = param.attackLoopCount;
      _ammoCount -= 1;
      if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(_ammoCount, param.ammoCount);
      _mustShot = false;
      MakeShot(true);
      break;
    case PLANT_PHASE::ATTACK_LOOP:
      _attackLoopCount -= 1;
      if (_attackLoopCount >= 1) _phase = PLANT_PHASE::ATTACK;
      MakeShot();
      break;
    case PLANT_PHASE::RELOAD_START:
      // The bonus is read here and again after each loop, so one that starts during a reload cuts
      // the remaining loops.
      if (param.reloadLoopCount < 1 || Bonuses::isReload)
        _phase = PLANT_PHASE::RELOAD_LOOP;
      else
        _reloadLoopCount = param.reloadLoopCount;
      break;
    case PLANT_PHASE::RELOAD_LOOP:
      _reloadLoopCount -= 1;
      if (_reloadLoopCount >= 1 && !Bonuses::isReload)
        _phase = PLANT_PHASE::RELOAD_START;
      else if (BubleText* b = _buble.get())
        b->Hide();
      break;
    case PLANT_PHASE::RELOAD_END:
      if (AmmoInfo* info = ammoInfo.get()) info->SetInfo(param.ammoCount, param.ammoCount);
      break;
    default:
      break;
  }
  _phase = static_cast<PLANT_PHASE>(Index(_phase) + 1);
  // The number after RELOAD_END is the victory phase, which is entered through `Victory`; reached
  // by counting, it means that the reload is done.
  if (_phase == PLANT_PHASE::VICTORY) {
    _phase = PLANT_PHASE::IDLE;
    _canBuble = true;
    _ammoCount = param.ammoCount;
  }
  if (_phase == PLANT_PHASE::RELOAD_START) {
    if (_ammoCount >= 1) {
      _phase = PLANT_PHASE::IDLE;
    } else {
      PlaySound(relSound);
      if (GameLogic::levelLocationNumber() <= 4) {
        ShowReloadBubble(15);
        _canBuble = false;
      }
      if (AmmoInfo* info = ammoInfo.get()) info->Reload(1);
    }
  }
  StepInto(blend);
}

// The end of a step: a pending shot goes straight on into the attack, a phase without a clip
// is passed over (the kind's step runs for it), and otherwise the new phase's clip plays.
void BasePlant::StepInto(bool blend) {
  if (_phase == PLANT_PHASE::AIM_LOOP && _mustShot) {
    _mustShot = false;
    // `_skipped` is the depth of the recursion through `NextPhase`: each level adds one and takes
    // it back, so it is 0 again after the outermost step.
    if (++_skipped <= kMaxSkippedPhases) {
      NextPhase(false);
      --_skipped;
      return;
    }
    --_skipped;
  }
  if (PhaseLength(_phase) <= 0 && !IsHolding(_phase)) {
    if (++_skipped <= kMaxSkippedPhases) {
      NextPhase(blend);
      --_skipped;
      return;
    }
    --_skipped;
  }
  PlayPhaseClip(blend, _time);
}

void BasePlant::PlayPhaseClip(bool blend, float phaseTime) {
  engine::Animation* a = anim.get();
  if (!a) return;
  const std::string& clip = CurrentClipName();
  engine::AnimationState* s = a->State(clip);
  if (!s) {
    if (!clip.empty() && reportedMissing_.insert(clip).second)
      engine::LogWarning("NO ANIMATION: " + clip);
    return;
  }
  if (blend)
    a->CrossFade(clip, s->speed * s->length() * 0.125f);
  else
    a->Play(clip);
  // Turns phase time into clip time: 0.1 s into a phase at speed 2 is 0.2 s into the clip.
  s->time = phaseTime * s->speed;
}

void BasePlant::UpdateReload() {
  AmmoInfo* info = ammoInfo.get();
  if (!info || !IsReloading(_phase)) return;
  const float l6 = PhaseLength(PLANT_PHASE::RELOAD_START);
  const float l7 = PhaseLength(PLANT_PHASE::RELOAD_LOOP);
  const float l8 = PhaseLength(PLANT_PHASE::RELOAD_END);
  const float total = l6 + l7 * static_cast<float>(param.reloadLoopCount) + l8;
  const float length = PhaseLength(_phase);
  if (total <= 0) return;
  const float r = length > 0 ? (length - _time) / length : 0;
  // The three pieces join without a jump. Lengths 1, 2 and 1 with 3 loops total 8: the start phase
  // runs from 1 to 0.875, the loops from (1 + 3 * 2) / 8 = 0.875 down to 0.125, and the end phase
  // from there to 0.
  switch (_phase) {
    case PLANT_PHASE::RELOAD_START:
      info->Reload(1 - (1 - r) * l6 / total);
      break;
    case PLANT_PHASE::RELOAD_LOOP:
      info->Reload((l8 + (r + static_cast<float>(_reloadLoopCount) - 1) * l7) / total);
      break;
    default:
      info->Reload(r * l8 / total);
      break;
  }
}

// --- Shots.

BaseAmmo* BasePlant::MakeShot(bool spendPoints) {
  if (spendPoints) {
    // Raised before the shot so that the volley's projectiles carry the new number; the follow-up
    // shots of ATTACK_LOOP call `MakeShot()` directly and keep it.
    _wave += 1;
    if (const PlantKindTuning* kind = KindTuning())
      GameLogic::AddPoints(-kind->shotCost, kind->shotReason);
  }
  return MakeShot();
}

BaseAmmo* BasePlant::MakeShot() {
  BaseAmmo* shot = nullptr;
  if (ammo) {
    engine::Object& made = world().Instantiate(ammo, object().parent(), MouthPosition());
    shot = made.GetComponent<BaseAmmo>();
  }
  if (BreaksPeasStreak()) Kelto_Progress::ResetParam(ACHIEVEMENT::PEAS_AMMO);
  // Null when there is no template or the copy has no projectile component, so callers must check
  // before throwing.
  if (!shot) return nullptr;
  shot->_damage += GadgetDamage();
  shot->wave = _wave;
  shot->plant = this;
  return shot;
}

float BasePlant::GadgetDamage() const {
  const PlantKindTuning* kind = KindTuning();
  if (_gadgetLevel < 1 || !kind || !kind->gadgetAddDamage) return 0;
  // Not cumulative, unlike the ammo and loop tables: the entry of the current level is the whole
  // bonus.
  return (*kind->gadgetAddDamage)[std::min(_gadgetLevel, 3) - 1];
}

engine::Vec3 BasePlant::MouthPosition() const {
  if (engine::Object* m = mouth.get()) return m->transform().position();
  return transform().position();
}

engine::Vec3 BasePlant::AimDirection() const {
  const engine::Vec3 from = MouthPosition();
  engine::Vec3 d = engine::Vec3(_aimPosition, 0) - from;
  constexpr float kEpsilon = 1e-4f;
  if (d.x > kEpsilon) return d.normalized();
  // Not to the right of the mouth: the steepest aim on the side of the point.
  const float angle = CONST::MAX_ANGLE * engine::mathf::kDeg2Rad;
  const float side = d.y > 0 ? 1.0f : d.y < 0 ? -1.0f : 0.0f;
  // With the point level with the mouth `side` is 0 and the result is (1, 0, 0); otherwise it is
  // the cosine and the signed sine of the limit angle.
  return engine::Vec3(std::cos(angle * std::fabs(side)), side * std::sin(angle), 0);
}

// --- Sound and bubbles.

void BasePlant::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!_audio) AddAudio();
  if (!clip) return;
  if (ZeroZed* carrier = _audio.get())
    if (auto* source = carrier->object().GetComponent<engine::AudioSource>()) {
      source->clip = clip;
      source->Play();
    }
}

void BasePlant::AddAudio() {
  engine::Object& sound = world().CreateObject("Sound", &object());
  sound.transform().SetLocalPosition(engine::Vec3::zero());
  _audio = &sound.AddComponent<ZeroZed>();
  auto& source = sound.AddComponent<engine::AudioSource>();
  source.maxDistance = 20;
  source.spatialBlend = 1;
}

void BasePlant::ShowReloadBubble(float seconds) {
  // Kept so that the end of the last reload loop or `Victory` can hide the bubble before its time
  // is up.
  _buble = BubleText::Create(transform().position() + engine::Vec3(0.3f, 0.6f, 0), kReloadBubble,
                             seconds);
}
