// The parachute-drop scheduler: the one object of the battle scene that times the drops from
// the level's bonus record, counts them, picks the kind of each bonus and runs the reload
// bonus's timer. Parachutes and bonuses are made as its children.
//
// The first drop comes after the record's longest interval of play, the later ones after a
// uniform interval between the shortest and the longest; each drop is an air bomb or a bonus
// box by the bomb's share of the chances adjusted to the battle (`GetChanses`). The chances
// drop first aid while both bags are full, double it when the bags are nearly gone, stop the
// coin kinds at their caps and hold back a second earthquake while one waits to be shaken.
//
// On a bonus-only level (a record with a drop budget `totalCount`) no drop comes once the
// budget is spent, and the battle is won as soon as the last load and the last bonus are gone
// (`CheckBonusLevelWin`).
//
// The shared flags: `canShake`, an earthquake bonus waits for a shake of the device (set when
// the bonus is taken, cleared by the fighter line when the quake starts), and `isReload`, the
// reload bonus runs (every fighter's reload then ends after its first clip). `isReload` follows
// the scheduler's timer and is only changed here.
#pragma once

#include "battle/bonus_chanses.h"
#include "battle/bonus_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Bonuses : public engine::Component {
 public:
  // How long a reload bonus lasts.
  static constexpr float kReloadSeconds = 10;

  // The scheduler of the loaded battle scene; none without one.
  static inline engine::Ref<Bonuses> _this;
  static inline int count = 0;        // parachutes dropped in this battle
  static inline int goldCount = 0;    // gold-coin bonuses chosen in this battle
  static inline int silverCount = 0;  // silver-coin bonuses chosen in this battle
  static inline bool canShake = false;
  static inline bool isReload = false;

  float _aeroBonusTime = 0;  // seconds to the next drop
  float _reloatTime = 0;     // seconds left of the reload bonus
  bool _winCheckDue = false;

  void OnCreate() override;
  void OnRemove() override;
  void Tick() override;

  // The level start: clears what a previous run left and sets the first drop's delay.
  static void StartLevel();
  // The reload bonus for the next ten seconds.
  static void Reload();
  // The level's chances adjusted to the battle as it stands, normalised.
  static BonusChanses GetChanses();
  // A weighted random kind from the adjusted chances; counts the coin kinds.
  static BONUS_TYPE GetBonusType();
  // The kind that a random value `r` in [0, 1] selects from normalised `chances`: the first
  // whose running sum (in BONUS_TYPE order) reaches r; TOTAL when r is above the whole sum.
  static BONUS_TYPE BonusTypeAt(float r, const BonusChanses& chances);
  // The parachute template a drop uses for a random value `r`: 1 (a bonus box) when r is at
  // least the bomb's share, else 0 (an air bomb).
  static int AeroSlot(float r, float aerobombShare);
  // A load or bonus is gone: asks for the win rule of a bonus-only level (the budget spent and
  // no load or bonus left), which the scheduler runs at its next frame. Run there rather than
  // in the middle of a removal, a scene being unloaded (the player leaving the battle) cannot
  // win the level on its way out.
  static void CheckBonusLevelWin();
  // The bonus-only level's progress: drops made over the budget and the loads still falling.
  static float Progress();

 private:
  void Drop();
  void RunWinCheck();
};
