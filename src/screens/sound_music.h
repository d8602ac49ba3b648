// The player's two output switches: sound, which mutes or unmutes everything through the
// global listener volume, and vibration, which nothing in the game acts on. Both are
// process-wide, tell their change events, and are written to the preference store at every
// assignment ("kelto_sound", "kelto_vibro": 1 on, 0 off). `Load` reads them back at start-up,
// so a player who switched the sound off does not hear the game at the next launch.
#pragma once

#include "economy/change_event.h"
#include "engine/core/component.h"

class SoundMusic : public engine::Component {
 public:
  static constexpr const char* KEY_SOUND = "kelto_sound";
  static constexpr const char* KEY_VIBRO = "kelto_vibro";

  static bool isOnSound() { return _isOnSound; }
  // Stores the switch, writes it, tells `onChangeSound` and sets the listener volume (1 or 0);
  // assigning the current value repeats all of it.
  static void SetIsOnSound(bool value);
  static bool isOnVibro() { return _isOnVibro; }
  static void SetIsOnVibro(bool value);
  static void ToggleSound() { SetIsOnSound(!_isOnSound); }
  static void ToggleVibro() { SetIsOnVibro(!_isOnVibro); }

  // Restores both switches from the preference store (missing keys read as on) and applies
  // the sound switch to the listener volume; nothing is written back.
  static void Load();
  // Both switches on again and the listener at full volume, as at the start of a process.
  static void Reset();

  static inline ChangeEvent<bool> onChangeSound;
  static inline ChangeEvent<bool> onChangeVibro;

 private:
  static inline bool _isOnSound = true;
  static inline bool _isOnVibro = true;
};
