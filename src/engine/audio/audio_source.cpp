#include "engine/audio/audio_source.h"

#include <cmath>

namespace engine {

void AudioSource::Play() {
  if (!clip) return;
  position_ = 0;
  playing_ = true;
  if (AudioDevice* device = AudioDevice::current()) device->Play(*this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  position_ = 0;
  if (AudioDevice* device = AudioDevice::current()) device->Stop(*this);
}

void AudioSource::OnActivate() {
  if (playOnActivate) Play();
}

void AudioSource::OnDeactivate() {
  Stop();
}

void AudioSource::Tick() {
  if (!playing_ || !clip) return;
  // A pitch that is not a finite number holds the place; a loop wraps in one step.
  const float step = Component::time().unscaledDeltaTime * pitch;
  if (std::isfinite(step)) position_ += step;
  if (!std::isfinite(position_)) position_ = 0;
  if (position_ < clip->length) return;
  if (loop && clip->length > 0) {
    position_ = std::fmod(position_, clip->length);
  } else {
    playing_ = false;
    position_ = 0;
  }
}

}  // namespace engine
