// The sound switch mutes everything through the listener volume, is stored at each change and
// is read back at the next start; the vibration switch is stored and changes nothing audible.
#include "screens/sound_music.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/pref_store.h"
#include "menu_test_support.h"

using menu_test::MenuTest;

TEST_F(MenuTest, TheSoundSwitchMutesEverythingAndSurvivesARestart) {
  std::vector<bool> told;
  SoundMusic::onChangeSound.Subscribe([&told](bool on) { told.push_back(on); });
  struct Step {
    bool on;
    float volume;
    int stored;
  };
  for (const Step& s : {Step{false, 0, 0}, Step{true, 1, 1}, Step{false, 0, 0}}) {
    SoundMusic::SetIsOnSound(s.on);
    EXPECT_EQ(s.volume, engine::AudioListener::volume());
    EXPECT_EQ(s.stored, engine::Prefs().GetInt(SoundMusic::KEY_SOUND, -1));
  }
  EXPECT_EQ((std::vector<bool>{false, true, false}), told);

  // A new process over the same store: on by default until the store is read.
  SoundMusic::Reset();
  EXPECT_TRUE(SoundMusic::isOnSound());
  EXPECT_EQ(1.0f, engine::AudioListener::volume());
  SoundMusic::Load();
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_EQ(0.0f, engine::AudioListener::volume());
}

TEST_F(MenuTest, AMenuStartRestoresTheStoredSoundSwitch) {
  engine::Prefs().SetInt(SoundMusic::KEY_SOUND, 0);
  BaseMenu::_inited = false;
  BaseMenu::Init();
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_EQ(0.0f, engine::AudioListener::volume());
}

TEST_F(MenuTest, TheVibrationSwitchIsStoredAndSilent) {
  SoundMusic::ToggleVibro();
  EXPECT_EQ(0, engine::Prefs().GetInt(SoundMusic::KEY_VIBRO, -1));
  SoundMusic::ToggleVibro();
  EXPECT_EQ(1, engine::Prefs().GetInt(SoundMusic::KEY_VIBRO, -1));
  EXPECT_EQ(1.0f, engine::AudioListener::volume());
  EXPECT_FALSE(engine::Prefs().HasKey(SoundMusic::KEY_SOUND));
}
