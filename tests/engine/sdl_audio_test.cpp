// The SDL sound device on SDL's dummy audio driver: equal sounds of one frame play once and
// louder, the listener volume mutes, a looping source that goes away stops, and a machine
// without sound runs silent.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/clip_library.h"
#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/mixer_functions.h"
#include "engine/backend/sdl/sdl_audio.h"

using namespace engine;

namespace {

// The fixture opens a sound device, makes it the current one, and checks it from outside through
// the mixer's own channel state. A test starts sources in the host's world, calls Update as the
// audio step of a frame, then compares playingChannels and the channel volumes with what it
// expects. Plays made before the same Update belong to one frame, so where Update is called
// decides what is grouped.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(clips.LoadText("long_a.json", R"({"wave": "sine", "sustain": 3})", error));
    ASSERT_TRUE(clips.LoadText("long_b.json", R"({"wave": "saw", "sustain": 3})", error));
    device = std::make_unique<SdlAudioDevice>(clips);
    ASSERT_TRUE(device->Open());
    AudioDevice::SetCurrent(device.get());
    mix = MixerFunctions::Open(error);
    ASSERT_NE(mix, nullptr) << error;
  }
  void TearDown() override {
    // The sources go while the device still exists, and the device goes before the clips it was
    // built with.
    host.world().UnloadAll();
    device.reset();
  }
  AudioSource& Source(const char* clip, float volume = 1, bool loop = false) {
    auto& source = host.world().CreateObject(clip).AddComponent<AudioSource>();
    source.clip = clips.Find(clip);
    source.volume = volume;
    source.loop = loop;
    return source;
  }
  // Gives the volume of the lowest playing channel, or -1 when none plays. Passing -1 as the
  // volume asks the mixer for the current value without changing it.
  int VolumeOfPlaying() {
    for (int c = 0; c < SdlAudioDevice::kChannels; ++c)
      if (mix->Playing(c)) return mix->Volume(c, -1);
    return -1;
  }

  TestHost host;
  ClipLibrary clips;
  std::unique_ptr<SdlAudioDevice> device;
  const MixerFunctions* mix = nullptr;
};

}  // namespace

TEST_F(SdlAudioTest, EqualSoundsOfOneFramePlayOnceAndLouder) {
  Source("long_a", 0.5f).Play();
  device->Update();
  EXPECT_EQ(device->playingChannels(), 1);
  const int single = VolumeOfPlaying();
  // The mixer's full volume is 128, so a source at 0.5 gives 64.
  EXPECT_NEAR(single, 64, 1);
  // Channel -1 halts all channels, so the next count starts from nothing.
  mix->HaltChannel(-1);
  device->Update();

  // Four plays of one clip share a channel and the other clip takes a second, hence two channels
  // for five plays.
  for (int i = 0; i < 4; ++i) Source("long_a", 0.5f).Play();
  Source("long_b", 0.5f).Play();
  device->Update();
  EXPECT_EQ(device->playingChannels(), 2);
  int louder = 0;
  for (int c = 0; c < SdlAudioDevice::kChannels; ++c)
    louder = std::max(louder, mix->Playing(c) ? mix->Volume(c, -1) : 0);
  EXPECT_GT(louder, single);
  // With single at 64 the limit is 102 + 1 = 103, the extra one allowing for rounding.
  EXPECT_LE(louder, static_cast<int>(single * 1.6f) + 1);
}

TEST_F(SdlAudioTest, GroupVolumeGrowsALittleAndStops) {
  EXPECT_EQ(SdlAudioDevice::GroupVolume(1), 1.0f);
  EXPECT_GT(SdlAudioDevice::GroupVolume(2), 1.0f);
  EXPECT_GT(SdlAudioDevice::GroupVolume(8), SdlAudioDevice::GroupVolume(2));
  EXPECT_LE(SdlAudioDevice::GroupVolume(1000), 1.6f);
}

TEST_F(SdlAudioTest, ListenerVolumeZeroMutesEverything) {
  Source("long_a", 1, true).Play();
  Source("long_b").Play();
  device->Update();
  ASSERT_EQ(device->playingChannels(), 2);
  AudioListener::SetVolume(0);
  device->Update();
  for (int c = 0; c < SdlAudioDevice::kChannels; ++c) {
    if (mix->Playing(c)) {
      EXPECT_EQ(mix->Volume(c, -1), 0);
    }
  }
  // The listener volume is static and would otherwise stay muted for later tests.
  AudioListener::SetVolume(1);
}

TEST_F(SdlAudioTest, StopAndALoopWhoseSourceIsGoneEndTheirChannels) {
  AudioSource& once = Source("long_a");
  AudioSource& music = Source("long_b", 1, true);
  once.Play();
  music.Play();
  device->Update();
  ASSERT_EQ(device->playingChannels(), 2);
  once.Stop();
  // No Update comes between, so Stop must free the channel at once, while the loop's channel is
  // checked only after the next Update.
  EXPECT_EQ(device->playingChannels(), 1);
  host.world().DestroyImmediate(music.object());
  device->Update();
  EXPECT_EQ(device->playingChannels(), 0);
}

TEST(SdlAudioMissing, NoDeviceMeansSilenceAndAMessage) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  TestHost host;
  ClipLibrary clips;
  SdlAudioDevice device(clips);
  EXPECT_FALSE(device.Open());
  EXPECT_TRUE(host.log().Contains("No sound"));
  EXPECT_TRUE(host.log().Contains("runs silent"));
  auto& source = host.world().CreateObject("s").AddComponent<AudioSource>();
  // After a failed Open, Play and Update must still be callable and leave no channel playing.
  device.Play(source);
  device.Update();
  EXPECT_EQ(device.playingChannels(), 0);
}
