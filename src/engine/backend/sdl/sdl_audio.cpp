/*
 * Turns play and stop requests from audio sources into sounds on SDL_mixer channels. Play only
 * queues; Update starts the queue through Start, then refreshes the volume of what is sounding.
 * ChunkOf converts clips to the device's format and keeps them in chunks_. playing_ mirrors the
 * mixer's channels by index, so that Stop and Update can find the source behind each one. Until
 * Open has succeeded, Play drops its requests and Update does nothing.
 */
#include "engine/backend/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/clip_library.h"
#include "engine/backend/sdl/mixer_functions.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(ClipLibrary& clips) : clips_(clips) {}

// The order matters: channels are halted before their chunks are freed, and the mixer closes after
// that. The sample bytes go last, with chunks_ itself.
SdlAudioDevice::~SdlAudioDevice() {
  if (AudioDevice::current() == this) AudioDevice::SetCurrent(nullptr);
  if (open_) {
    mix_->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk.chunk) mix_->FreeChunk(chunk.chunk);
    mix_->CloseAudio();
  }
  if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
  if (open_) return true;
  std::string error;
  sdl_ = SdlFunctions::Open(error);
  mix_ = sdl_ ? MixerFunctions::Open(error) : nullptr;
  if (!mix_) {
    LogWarning("No sound: " + error + ". The game runs silent.");
    return false;
  }
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("No sound: the audio system did not start (") + sdl_->GetError() +
               "). The game runs silent.");
    return false;
  }
  // Set before the device is opened, so the destructor shuts the subsystem down even when
  // OpenAudio fails.
  audioStarted_ = true;
  if (mix_->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWarning(std::string("No sound: no audio device could be opened (") + sdl_->GetError() +
               "). The game runs silent.");
    return false;
  }
  int channels = 0;
  // The device may run in another format than asked for; ChunkOf converts to what is reported
  // here, so this comes before the clips.
  mix_->QuerySpec(&frequency_, &format_, &channels);
  channels_ = channels > 0 ? channels : 2;
  mix_->AllocateChannels(kChannels);
  playing_.assign(kChannels, Channel{});
  open_ = true;
  for (const std::string& name : clips_.names()) ChunkOf(name);
  return true;
}

Mix_Chunk* SdlAudioDevice::ChunkOf(std::string_view clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.chunk;
  // The entry is made before anything can fail, so a clip that cannot be prepared stays cached as
  // null and is not tried again.
  Chunk& chunk = chunks_[std::string(clip)];
  const std::vector<float>* samples = clips_.Samples(clip);
  if (!samples || samples->empty()) return nullptr;
  SDL_AudioCVT cvt;
  if (sdl_->BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, Synth::kSampleRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0)
    return nullptr;
  cvt.len = static_cast<int>(samples->size() * sizeof(float));
  // ConvertAudio works in place and can need len_mult times the input size on the way, so the
  // buffer is grown first and cut to the result afterwards.
  chunk.bytes.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(chunk.bytes.data(), samples->data(), static_cast<size_t>(cvt.len));
  cvt.buf = chunk.bytes.data();
  if (cvt.needed && sdl_->ConvertAudio(&cvt) != 0) return nullptr;
  chunk.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The mixer keeps this pointer without copying, so the bytes must not be resized or freed while
  // the chunk exists.
  chunk.chunk = mix_->QuickLoad_RAW(chunk.bytes.data(), static_cast<Uint32>(chunk.bytes.size()));
  return chunk.chunk;
}

void SdlAudioDevice::Play(const AudioSource& source) {
  if (!open_ || !source.clip) return;
  // A source has at most one request or channel: playing it again restarts it.
  Stop(source);
  pending_.push_back(Request{Ref<const AudioSource>(&source), source.clip->name, source.loop});
}

void SdlAudioDevice::Stop(const AudioSource& source) {
  std::erase_if(pending_, [&](const Request& r) { return r.source.get() == &source; });
  for (size_t i = 0; i < playing_.size(); ++i)
    if (playing_[i].source.get() == &source) {
      mix_->HaltChannel(static_cast<int>(i));
      playing_[i] = Channel{};
    }
}

// Grows by 0.2 with each doubling: 2 plays give 1.2, 4 give 1.4, and from 8 on it stays at 1.6.
float SdlAudioDevice::GroupVolume(int count) {
  return count <= 1 ? 1.0f : std::min(1.6f, 1.0f + 0.2f * std::log2(static_cast<float>(count)));
}

float SdlAudioDevice::VolumeOf(const AudioSource& source) const {
  float volume = source.volume * AudioListener::volume();
  if (source.spatialBlend > 0) {
    const Camera* camera = Camera::main();
    const Vec2 listener = camera ? camera->transform().position().xy() : Vec2{};
    const float d = Vec2::Distance(source.transform().position().xy(), listener);
    float fall = 1;
    // Full volume up to minDistance, then a straight line to 0 at maxDistance: with 1 and 11, a
    // distance of 6 gives 0.5, which a spatialBlend of 0.5 softens to 0.75. An empty range cuts to
    // 0 instead of dividing by zero.
    if (d > source.minDistance)
      fall =
          source.maxDistance > source.minDistance
              ? std::clamp(1 - (d - source.minDistance) / (source.maxDistance - source.minDistance),
                           0.0f, 1.0f)
              : 0;
    volume *= 1 + (fall - 1) * std::clamp(source.spatialBlend, 0.0f, 1.0f);
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudioDevice::Start(const Request& request, float boost) {
  Mix_Chunk* chunk = ChunkOf(request.clip);
  const AudioSource* source = request.source.get();
  if (!chunk || !source) return;
  const int channel = mix_->PlayChannel(-1, chunk, request.loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(playing_.size())) return;  // all busy
  playing_[static_cast<size_t>(channel)] = Channel{request.source, request.loop, boost};
  // The boost comes after VolumeOf's clamp and is capped again: 0.5 with a boost of 1.4 gives 0.7,
  // or 90 of the mixer's 128.
  mix_->Volume(channel, static_cast<int>(std::lround(std::min(1.0f, VolumeOf(*source) * boost) *
                                                     MIX_MAX_VOLUME)));
}

void SdlAudioDevice::Update() {
  if (!open_) return;
  // Equal one-shot sounds of this frame play once, a little louder.
  std::vector<Request> requests = std::move(pending_);
  pending_.clear();
  std::map<std::string, std::vector<const Request*>> groups;
  for (const Request& r : requests) {
    if (!r.source) continue;
    if (r.loop)
      Start(r, 1);
    else
      groups[r.clip].push_back(&r);
  }
  for (auto& [clip, group] : groups) {
    // The loudest source stands for the group.
    const Request* loudest = group.front();
    for (const Request* r : group)
      if (VolumeOf(*r->source) > VolumeOf(*loudest->source)) loudest = r;
    // Only the loudest source gets the channel, so stopping another one of the group does not
    // silence the shared sound.
    Start(*loudest, GroupVolume(static_cast<int>(group.size())));
  }
  // Channels follow their sources' volumes and the listener; a loop whose source is gone stops.
  for (size_t i = 0; i < playing_.size(); ++i) {
    Channel& c = playing_[i];
    const int channel = static_cast<int>(i);
    if (!mix_->Playing(channel)) {
      c = Channel{};
      continue;
    }
    const AudioSource* source = c.source.get();
    if (!source) {
      // A one-shot whose source went away still finishes (muted with everything else).
      if (c.loop) {
        mix_->HaltChannel(channel);
        c = Channel{};
      } else if (AudioListener::volume() <= 0) {
        mix_->Volume(channel, 0);
      }
      continue;
    }
    mix_->Volume(channel, static_cast<int>(std::lround(std::min(1.0f, VolumeOf(*source) * c.boost) *
                                                       MIX_MAX_VOLUME)));
  }
}

int SdlAudioDevice::playingChannels() const {
  return open_ ? mix_->Playing(-1) : 0;
}

}  // namespace engine
