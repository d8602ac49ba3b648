// The parachute-drop scheduler's shared battle flags, read by the fighters and the fighter
// line: whether a picked-up earthquake waits for a shake of the device (`canShake`), and
// whether the reload bonus runs (`isReload`, every reload then ends after its first clip).
// The scheduler that sets them comes with the drops; until a bonus sets them they stay off.
#pragma once

class Bonuses {
 public:
  Bonuses() = delete;

  static inline bool canShake = false;
  static inline bool isReload = false;
};
