/*
 * Carries the life an enemy's kinds share: it joins the list when created, and then each unpaused
 * late hook advances its clock, runs the effect timers, steps the kind's phase and last of all
 * stores the hit box that collision queries read. Damage, a poison tick included, goes through
 * ApplyDamage, which hands a lethal hit to the virtual StartDeath, where the kill is reported.
 * Slowdown and freeze exclude each other, while poison runs beside either.
 */
#include "enemies/base_enemy.h"

#include <algorithm>
#include <typeinfo>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_collision.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_effect.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/zero_zed.h"

namespace {

const std::vector<std::string> kNoClips;

}  // namespace

// --- The list.

void BaseEnemy::Add(BaseEnemy* enemy) {
  enemy->_index = static_cast<int>(all.size());
  all.emplace_back(enemy);
  ++hitBoxChanges;
}

void BaseEnemy::Remove(BaseEnemy* enemy) {
  // Matches by bare pointer, and sweeps out references that have already gone empty in the same
  // pass.
  std::erase_if(all, [enemy](const engine::Ref<BaseEnemy>& ref) {
    return ref.get_unchecked() == enemy || !ref;
  });
  ++hitBoxChanges;
}

std::vector<BaseEnemy*> BaseEnemy::Living() {
  std::vector<BaseEnemy*> out;
  out.reserve(all.size());
  for (const auto& ref : all)
    if (BaseEnemy* enemy = ref.get()) out.push_back(enemy);
  return out;
}

int BaseEnemy::SlowdownAll() {
  int count = 0;
  for (BaseEnemy* enemy : Living())
    if (enemy->Slowdown(CONST::EFFECT_SLOWDOWN_TIME)) ++count;
  return count;
}

int BaseEnemy::FreezeAll() {
  int count = 0;
  for (BaseEnemy* enemy : Living())
    if (enemy->Freeze(CONST::EFFECT_FREEZE_TIME)) ++count;
  return count;
}

void BaseEnemy::PoisonAll() {
  for (BaseEnemy* enemy : Living()) enemy->Poison(CONST::EFFECT_POISON_TIME);
}

// --- Hooks.

void BaseEnemy::OnCreate() {
  Add(this);
  Init();
  engine::Object& sound = world().CreateObject("Sound", &object());
  sound.transform().SetLocalPosition({0, 0, 0});
  _audio = &sound.AddComponent<ZeroZed>();
  auto& source = sound.AddComponent<engine::AudioSource>();
  source.spatialBlend = 1;
  source.maxDistance = 20;
  SetDefaultEffect();
  UnsetPoisonEffect();
  if (EnemyEffect* burst = freezeDestroyObject.get()) burst->Stop(true);
}

void BaseEnemy::OnRemove() {
  Remove(this);
}

void BaseEnemy::LateTick() {
  engine::Animation* player = anim.get();
  if (GameLogic::isPause()) {
    // A kept position of 0 or more marks a pause already handled, so the clip is stopped and its
    // place noted on the first paused frame only. Without a running clip 0 is kept, which still
    // marks the pause.
    if (player && _currentAnimPos < 0) {
      float position = 0;
      if (_currentAnim >= 0 && _currentAnim < static_cast<int>(animName().size())) {
        if (const engine::AnimationState* state = player->State(animName()[_currentAnim]))
          position = state->time;
      }
      _currentAnimPos = position;
      player->Stop();
      if (EnemyEffect* ice = freezeObject.get(); ice && ice->isPlaying()) ice->Pause();
    }
    return;
  }
  // The first frame after a pause restarts the clip where it stood: stopped at 0.4 s, it goes on
  // from 0.4 s. The mark returns to -1 so that the next pause is noticed.
  if (player && _currentAnimPos >= 0) {
    if (_currentAnim >= 0) PlayAnim(_currentAnim, _currentAnimPos, false);
    _currentAnimPos = -1;
  }
  if (_freezeTime > 0)
    if (EnemyEffect* ice = freezeObject.get(); ice && !ice->isPlaying()) ice->Play();
  const float dt = time().deltaTime;
  // GetCoef slows the enemy clock alone; the effect timers take the plain frame time, so a 6 s
  // slowdown lasts 6 s even for a kind whose clock it halves.
  _time += dt * GetCoef();
  UpdateEffect(dt);
  if (!_isEating) PhaseUpdate();
  _collider = _GetCollider();
}

// --- Collision.

Orvex::Box BaseEnemy::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.5f * r, p.y + r});
}

Orvex::IntersectResult BaseEnemy::IsCollision(const Orvex::Circle& circle) {
  if (!CanCollide()) return Orvex::IntersectResult::noExist;
  return Orvex::CollisionClass::GetIntersect(circle, _collider);
}

Orvex::IntersectResult BaseEnemy::IsCollision(const Orvex::Segment& segment) {
  if (!CanCollide()) return Orvex::IntersectResult::noExist;
  return Orvex::CollisionClass::GetIntersect(segment, _collider);
}

bool BaseEnemy::CanCollide() {
  return !_isEating;
}

bool BaseEnemy::PumpkinCollide(const Node& /*node*/) {
  return false;
}

// --- Death, attack, retreat.

void BaseEnemy::ReportKill() {
  if (_killReported) return;
  _killReported = true;
  GameLogic::DeathEnemy(typeid(*this));
}

void BaseEnemy::StartDeath(bool /*burn*/) {
  PlaySound(deathSound);
  SetDefaultEffect();
  UnsetPoisonEffect();
  // A death outside a poison tick resets the poison count; UpdateEffect raises poisonAch around
  // that tick alone.
  if (!poisonAch && !GameLogic::isEnd()) Kelto_Progress::ResetParam(ACHIEVEMENT::POISON);
  ReportKill();
}

void BaseEnemy::StartAttack() {
  PlaySound(attackSound);
}

void BaseEnemy::StartRetire() {
  _retireStarted = true;
  ReportKill();
}

// --- Clips.

const std::vector<std::string>& BaseEnemy::animName() const {
  return kNoClips;
}

float BaseEnemy::PlayAnim(int index, float time, bool blend) {
  const std::vector<std::string>& names = animName();
  const bool known = index >= 0 && index < static_cast<int>(names.size());
  const float length = known && index < static_cast<int>(animLength.size()) ? animLength[index] : 0;
  if (length > 0) {
    if (!blend) {
      if (engine::Animation* player = anim.get()) {
        player->Stop();
        if (player->Play(names[index])) player->State(names[index])->time = time;
      }
    }
    _currentAnim = index;
    return length - time;
  }
  engine::LogWarning("NO ANIMATION: " + (known ? names[index] : std::to_string(index)));
  if (engine::Animation* player = anim.get()) player->Stop();
  _currentAnim = -1;
  return 0;
}

// --- Damage and effects.

void BaseEnemy::ApplyDamage(float value, bool burn) {
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < 10000) return;
  const float before = _health;
  _health -= value;
  if (_health <= 0) {
    StartDeath(burn);
    return;
  }
  // True only for the hit that crosses half health: with a maximum of 100, going from 60 to 45
  // changes the look, from 45 to 30 does not. ChangeState shifts the texture further on each call,
  // so it relies on this test. A lethal hit has returned above.
  const float half = _healthMax * 0.5f;
  if (before > half && _health <= half) ChangeState();
}

void BaseEnemy::ChangeState() {
  auto shift = [](FigureRenderer* drawing) {
    if (drawing) drawing->textureOffset.x += 0.25f;
  };
  shift(smr.get());
  for (const auto& more : smrAdd) shift(more.get());
}

void BaseEnemy::UpdateEffect(float dt) {
  // The two timers do not run together: Slowdown refuses a frozen enemy, and Freeze clears a
  // slowdown first.
  if (_slowdownTime > 0) {
    _slowdownTime -= dt;
    if (_slowdownTime <= 0) SetDefaultEffect();
  } else if (_freezeTime > 0) {
    _freezeTime -= dt;
    if (_freezeTime <= 0) {
      if (EnemyEffect* burst = freezeDestroyObject.get()) burst->Play();
      SetDefaultEffect();
    }
  }
  if (_poisonTime > 0) {
    _poisonTime -= dt;
    if (_poisonTime <= 0) UnsetPoisonEffect();
    // The last tick still hurts, although the visual is already off. The flag is raised only for a
    // living enemy, so that StartDeath, called inside ApplyDamage, can tell a poison kill and a
    // dead enemy is not counted again.
    poisonAch = _health > 0;
    ApplyDamage(dt * CONST::EFFECT_POISON_DAMAGE, false);
    if (poisonAch && _health <= 0) Kelto_Progress::IncParam(ACHIEVEMENT::POISON);
    poisonAch = false;
  }
}

bool BaseEnemy::Slowdown(float time) {
  if (time <= 0 || !slowdownObject || _freezeTime > 0) return false;
  if (_slowdownTime <= 0) {
    _slowdownTime = time;
    SetSlowdownEffect();
  } else {
    _slowdownTime = std::max(_slowdownTime, time);
  }
  return true;
}

void BaseEnemy::SetSlowdownEffect() {
  if (engine::Object* visual = slowdownObject.get()) visual->SetActive(true);
}

bool BaseEnemy::Freeze(float time) {
  if (time <= 0 || !freezeObject) return false;
  // Read first, because SetDefaultEffect zeroes this timer along with any slowdown. A repeat never
  // shortens the effect: 3 s left and 8 s asked gives 8 s, 8 s left and 5 s asked keeps 8 s.
  const float old = _freezeTime;
  SetDefaultEffect();
  _freezeTime = old > 0 ? std::max(old, time) : time;
  SetFreezeEffect();
  return true;
}

void BaseEnemy::SetFreezeEffect() {
  if (EnemyEffect* ice = freezeObject.get()) ice->Play();
}

void BaseEnemy::Poison(float time) {
  if (time <= 0 || !poisonObject) return;
  if (_poisonTime <= 0) {
    _poisonTime = time;
    SetPoisonEffect();
  } else {
    _poisonTime = std::max(_poisonTime, time);
  }
}

void BaseEnemy::SetPoisonEffect() {
  if (!poisonEmitter && poisonObject) poisonEmitter = poisonObject->GetComponent<EnemyEffect>();
  if (EnemyEffect* bubbles = poisonEmitter.get()) bubbles->SetEmission(true);
}

void BaseEnemy::UnsetPoisonEffect() {
  if (engine::Object* visual = poisonObject.get()) {
    if (!poisonEmitter) poisonEmitter = visual->GetComponent<EnemyEffect>();
    if (EnemyEffect* bubbles = poisonEmitter.get()) bubbles->SetEmission(false);
  }
  _poisonTime = 0;
}

// Leaves poison alone, so code that wants an enemy free of all effects calls UnsetPoisonEffect as
// well.
void BaseEnemy::SetDefaultEffect() {
  _slowdownTime = 0;
  if (engine::Object* visual = slowdownObject.get()) visual->SetActive(false);
  _freezeTime = 0;
  if (EnemyEffect* ice = freezeObject.get()) ice->Stop(true);
}

// --- The frog.

// Only a living enemy whose kill is still to be credited: one at 0 health has died already
// and was credited then.
bool BaseEnemy::CanEat() {
  return !_isEating && !notEdible && _health > 0 && !_killReported;
}

void BaseEnemy::StartEat() {
  // This one flag stops the phase steps, the collisions and the damage; the clock and the effect
  // timers run on.
  _isEating = true;
}

// --- Sound.

void BaseEnemy::PlaySound(ENEMY_SOUND sound) {
  PlaySound(sound == ENEMY_SOUND::DEATH ? deathSound : attackSound);
}

void BaseEnemy::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
  ZeroZed* holder = _audio.get();
  if (!holder || !clip) return;
  if (auto* source = holder->object().GetComponent<engine::AudioSource>()) {
    source->clip = clip;
    source->Play();
  }
}
