// Dyson, the walking boss of the DYSON levels: a huge walker that comes in once the level's main
// list is done and walks the shelves towards the bags very slowly (each half-cell step takes
// 1 / the level's boss speed seconds, 10 s when the level gives none). After every walk to the
// next cell of its shelf it performs its special move, after every jump it lands with a heavy
// thud (a 1.5 s shake of the camera) and rests for six loops of its idle clip, and at an exit it
// attacks the bag like any walker. Shots hurt it as they hurt any walker; carrot bombs, the
// bosses' speech bubbles and the frog's tongue do not concern it.
//
// When its health runs out it dies and falls off the field on the level where it must die, and
// everywhere else turns back at its normal walking pace and leaps off to the right; either way
// every other enemy retires at once, and the battle is won when Dyson has left the field.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "enemies/jump_enemy.h"

class Dyson : public JumpEnemy {
 public:
  // The special move follows a walk to a new cell when a uniform draw in [0, 1] is at most this:
  // every draw is, so it follows every such walk (the tuned chance, `DYSON_SPECIAL_CHANSE`, is
  // not what decides it).
  static constexpr float kSpecialDrawThreshold = 5.2f;
  // Seconds the camera shakes when it lands from a jump.
  static constexpr float kLandingShake = 1.5f;

  static const std::vector<std::string> _animName;
  // [0] the landing of a jump, [1] the special move.
  std::array<std::shared_ptr<const engine::AudioClip>, 2> sounds;
  // Rest loops left after a jump.
  int _idleCount = 0;

  void Init() override;
  void OnRemove() override;
  Orvex::Box _GetCollider() override;
  void StartDeath(bool burn) override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void NextPhase(bool blend) override;
  bool StartSpecial() override;
  void StartSpecialEnd() override;
  using JumpEnemy::NextPhase;
};
