// The boss of the DEFAULT levels: a big zombie officer standing at the right edge who never
// attacks. It idles, flinches and cries out each time its health crosses a tenth of the full,
// shows worse damage on its model as its health falls (its texture is a 2 x 2 atlas of four
// looks), cheers when enemy planes arrive (`AirHelp`, called by the spawner), does something
// silly after every 15 s of plain idling, and at its fall plays its death clip (where it must
// die) or its retreat clip (elsewhere); the battle is won when that clip is over.
//
// While one reaction clip plays the others are skipped and the idle timer stands still.
#pragma once

#include <array>
#include <memory>

#include "enemies/default_boss.h"
#include "engine/core/handle.h"

class Captain : public DefaultBoss {
 public:
  // The health share between two hurt reactions.
  static constexpr float step = 0.1f;
  // Seconds of plain idling before the idle special.
  static constexpr float kSpecialIdle = 15;

  // 0 the cheer for planes, 1 the idle special, 2 the hurt cry.
  std::array<std::shared_ptr<const engine::AudioClip>, 3> sounds{};
  // Damage looks reached (0 to 3).
  int _dmg = 0;
  // Health shares below which the next damage look shows.
  std::array<float, 3> _percent{0.75f, 0.5f, 0.25f};
  // Seconds left of the reaction, death or retreat clip now playing; 0 or less when none.
  float _time_ = 0;
  // Seconds of plain idling since the last idle special.
  float _timeIdle = 0;

  // The Captain of the current battle; none without one.
  static inline engine::Ref<Captain> _this;

  // An enemy plane has come in: a Captain with no reaction playing cheers.
  static void AirHelp();

  void OnCreate() override;
  void OnRemove() override;
  void PhaseUpdate() override;
  void ApplyDamage(float value, bool burn) override;
  // The half-health look of the enemy base does not apply: the damage looks do.
  void ChangeState() override {}
  void Death() override;
  using DefaultBoss::ApplyDamage;

  // The texture shift from one damage look to the next (`look` 1 to 3).
  static engine::Vec2 LookShift(int look);

 private:
  // Plays a reaction (or the fall) and times it.
  void React(BOSS_ENEMY_ANIM clip);
  float ClipLength(BOSS_ENEMY_ANIM clip) const;

  bool _winCalled = false;
};
