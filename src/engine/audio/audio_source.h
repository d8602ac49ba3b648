// Sound: clips (synthesised from recipes at start-up on the desktop; in headless runs only
// their names and lengths), sources that play them, and the global listener volume.
//
// A source keeps its state and timing in every backend: `isPlaying`, `time`, and the end of a
// clip that does not loop. The SDL backend hears about plays and stops through `AudioDevice`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

class AudioSource;

// What a backend does with sources; the headless backend has none (silence).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;

  static AudioDevice* current() { return current_; }
  static void SetCurrent(AudioDevice* device) { current_ = device; }

 private:
  static inline AudioDevice* current_ = nullptr;
};

class AudioListener {
 public:
  // 0 mutes everything, 1 is full volume.
  static float volume() { return volume_; }
  static void SetVolume(float v) { volume_ = v < 0 ? 0 : v > 1 ? 1 : v; }

 private:
  static inline float volume_ = 1;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnActivate = false;
  float volume = 1;
  float pitch = 1;
  // Positional sound: full volume within `minDistance` of the listener, falling linearly to
  // silence at `maxDistance`. 0 for a non-positional source.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return position_; }

  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  bool playing_ = false;
  float position_ = 0;
};

}  // namespace engine
