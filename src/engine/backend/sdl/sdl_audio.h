// Plays the game's sounds through SDL_mixer: the `AudioDevice` the sources report to. Clips are
// synthesised from their recipes when the device opens and kept in the mixer's format.
//
// Mixing rules: every play asked for in one frame starts in the world's audio step, where
// equal sounds (the same clip, not looping) asked for several times play once, a little
// louder; looping clips (music) loop seamlessly on their own channel; positional sources fade
// with their distance from the camera; the listener volume scales everything, so 0 mutes.
//
// Without an audio device the game runs silent: `Open` logs why and answers false.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

struct Mix_Chunk;

namespace engine {

class ClipLibrary;
struct MixerFunctions;
struct SdlFunctions;

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(ClipLibrary& clips);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the audio device and prepares every clip of the library; false when there is no
  // device (the message is logged).
  bool Open();
  bool isOpen() const { return open_; }

  void Play(const AudioSource& source) override;
  void Stop(const AudioSource& source) override;
  // Starts this frame's plays and follows volume changes (the world's audio step).
  void Update();

  // The volume one play of a clip asked for `count` times in a frame gets, for a volume of 1.
  static float GroupVolume(int count);
  // Channels that are sounding now.
  int playingChannels() const;

  static constexpr int kChannels = 32;

 private:
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<unsigned char> bytes;  // the chunk's samples; the mixer does not own them
  };
  struct Request {
    Ref<const AudioSource> source;
    std::string clip;
    bool loop = false;
  };
  struct Channel {
    Ref<const AudioSource> source;
    bool loop = false;
    float boost = 1;
  };

  Mix_Chunk* ChunkOf(std::string_view clip);
  float VolumeOf(const AudioSource& source) const;
  void Start(const Request& request, float boost);

  ClipLibrary& clips_;
  // Opened with the device: SDL_mixer is loaded only by a run that plays sound.
  const SdlFunctions* sdl_ = nullptr;
  const MixerFunctions* mix_ = nullptr;
  bool open_ = false;
  bool audioStarted_ = false;
  int frequency_ = 44100, channels_ = 2;
  unsigned short format_ = 0;
  std::map<std::string, Chunk, std::less<>> chunks_;
  std::vector<Request> pending_;
  std::vector<Channel> playing_;
};

}  // namespace engine
