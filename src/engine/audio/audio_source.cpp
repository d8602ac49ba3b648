#include "engine/audio/audio_source.h"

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
  position_ += Component::time().unscaledDeltaTime * pitch;
  if (position_ < clip->length) return;
  if (loop && clip->length > 0) {
    while (position_ >= clip->length) position_ -= clip->length;
  } else {
    playing_ = false;
    position_ = 0;
  }
}

}  // namespace engine
