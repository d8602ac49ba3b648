/*
 * Holds both switches in static state and mirrors them to the preferences and the listener volume.
 */
#include "screens/sound_music.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/pref_store.h"

void SoundMusic::SetIsOnSound(bool value) {
  _isOnSound = value;
  engine::Prefs().SetInt(KEY_SOUND, value ? 1 : 0);
  // The switch is already stored and saved here, but the volume changes only after the listeners
  // have run.
  if (!onChangeSound.empty()) onChangeSound.Invoke(value);
  engine::AudioListener::SetVolume(value ? 1.0f : 0.0f);
}

void SoundMusic::SetIsOnVibro(bool value) {
  _isOnVibro = value;
  engine::Prefs().SetInt(KEY_VIBRO, value ? 1 : 0);
  if (!onChangeVibro.empty()) onChangeVibro.Invoke(value);
}

void SoundMusic::Load() {
  _isOnSound = engine::Prefs().GetInt(KEY_SOUND, 1) > 0;
  _isOnVibro = engine::Prefs().GetInt(KEY_VIBRO, 1) > 0;
  engine::AudioListener::SetVolume(_isOnSound ? 1.0f : 0.0f);
}

// Also drops all subscribers; the saved preferences stay as they are.
void SoundMusic::Reset() {
  _isOnSound = true;
  _isOnVibro = true;
  onChangeSound = {};
  onChangeVibro = {};
  engine::AudioListener::SetVolume(1);
}
