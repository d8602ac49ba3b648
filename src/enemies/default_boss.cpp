/*
 * Gives a boss its common life: it stands in one place, takes damage and ends the level when its
 * health runs out. Init reads the clip lengths, and OnFirstFrame sets health, place and collider.
 * ApplyDamage is the way to the end: it records the progress, starts the win and calls Death,
 * which plays a clip and reports the game as won.
 */
#include "enemies/default_boss.h"

#include <algorithm>
#include <typeinfo>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "content/localization_kelto.h"
#include "enemies/boss_plant.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"
#include "screens/buble_text.h"
#include "screens/comics_text.h"

const std::vector<std::string> DefaultBoss::_animName{"idle",  "idle4", "idle2",
                                                      "idle3", "death", "retire"};

// --- Set-up.

void DefaultBoss::Init() {
  animLength.assign(_animName.size(), 0);
  if (engine::Animation* player = anim.get()) {
    for (size_t i = 0; i < _animName.size(); ++i)
      if (const engine::AnimationState* state = player->State(_animName[i]))
        animLength[i] = state->length();
  }
  if (HasClip(BOSS_ENEMY_ANIM::IDLE)) Play(BOSS_ENEMY_ANIM::IDLE);
}

void DefaultBoss::OnFirstFrame() {
  _health = _healthMax = GameLogic::GetBossHealth(GameLogic::bossType());
  transform().SetPosition({PathClass::XToCellCenterX(10.75f), PathClass::YToCellBottomY(4), 0.6f});
  // Multiplies the scale already there, so running this twice would enlarge the boss twice.
  transform().SetLocalScale(transform().localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  // Taken after the move because the box is built around the current position; ApplyDamage later
  // places its caption by it.
  _collider = _GetCollider();
}

bool DefaultBoss::HasClip(BOSS_ENEMY_ANIM clip) const {
  const auto i = static_cast<size_t>(clip);
  return i < animLength.size() && animLength[i] > 0;
}

// --- Collision.

Orvex::Box DefaultBoss::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.4f * r, p.y + 1.6f * r});
}

bool DefaultBoss::PumpkinCollide(const Node& node) {
  return _health > 0 && node.x == 11 && node.y == 4;
}

bool DefaultBoss::CanEat() {
  return false;
}

void DefaultBoss::StartRetire() {}

// --- Damage and the fall.

float DefaultBoss::FallProgress() {
  return CONST::MUST_BOSS_RETIRE(BOSS_TYPE::NONE, GameLogic::locationNumber(),
                                 GameLogic::levelNumber())
             ? 0.65f
             : 1.0f;
}

void DefaultBoss::ApplyDamage(float value, bool /*burn*/) {
  // A boss already beaten ignores further hits, so the win below starts once.
  if (_health <= 0) return;
  // After the battle has ended, only damage of at least DEATH_DAMAGE still counts.
  if (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE) return;
  BaseEnemy::ApplyDamage(value, false);
  if (_health > 0) return;
  GameLogic::SetProgress(FallProgress());
  Enemies::StartWin();
  Death();
  if (dynamic_cast<BossPlant*>(this)) return;
  // The caption goes one cell to the left of the middle of the boss.
  const engine::Vec2 at = _collider.center() - engine::Vec2(CONST::CELL_SIZE.x, 0);
  ComicsText::Appearance(at, COMICS_TEXT::SMASHED, 30);
}

void DefaultBoss::ApplyDamageBoss(float value) {
  ApplyDamage(value, false);
}

void DefaultBoss::Death() {
  // The kinds play their fall and win when it is over; the base shows it and wins at once
  // (the battle hands over seconds later, so the clip is seen).
  const bool dies = CONST::MUST_BOSS_DIE(GameLogic::bossType(), GameLogic::locationNumber(),
                                         GameLogic::levelNumber());
  const BOSS_ENEMY_ANIM fall = dies ? BOSS_ENEMY_ANIM::DEATH : BOSS_ENEMY_ANIM::RETIRE;
  if (HasClip(fall)) Play(fall);
  GameLogic::GameOver(true);
}

// --- The complaint.

int DefaultBoss::BubbleCount() const {
  return Localization_Kelto::language() == LANGUAGE::ENGLISH ? 4 : 3;
}

void DefaultBoss::HaveProblem() {
  if (!talks) return;
  const int n = BubbleCount();
  // With n = 4, a random value of 0.6 gives 2.4 and so index 2. A value of exactly 1 would give 4,
  // one past the last bubble, and the minimum brings it back to 3.
  const int index = std::min(static_cast<int>(engine::Random::value() * n), n - 1);
  BubleText::Create(transform().position() + engine::Vec3(-0.3f, 1, 0), index, kBubbleTime);
}
