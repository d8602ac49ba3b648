// The Captain on his test level (tests/data/levels/planes_captain.txt): the hurt reaction each
// tenth of his health, the four damage looks of his 2 x 2 atlas, the cheer when planes come in,
// the idle special every 15 s, and his death or retreat clip before the win.
#include <gtest/gtest.h>

#include <string>

#include "art/figure_renderer.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "economy/progress_reset.h"
#include "enemies/captain.h"
#include "enemies/pilot_base.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "screens/camera_debug.h"
#include "screens/zero_zed.h"

using enemy_test::EnemyBattle;

namespace {

enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.planes.pilot = f.planes.baron = "planes_plane";
  return f;
}

class CaptainBoss : public EnemyBattle {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  void Start(int levelId = 29, bool quiet = true) {
    Load("planes_captain.txt", levelId,
         [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    Play();
    MakeBags();
    if (quiet) QuietSpawner();
    host.RunFrames(1);
    ASSERT_NE(nullptr, captain());
  }
  static Captain* captain() {
    return Enemies::_this ? dynamic_cast<Captain*>(Enemies::_this->_boss.get()) : nullptr;
  }
  // Takes the Captain to `share` of his health (from above it).
  static void HealthTo(float share) {
    Captain& c = *captain();
    c.ApplyDamage(c.health() - share * c.healthMax());
  }
  static bool Playing(const char* clip) { return captain()->anim->IsPlaying(clip); }
  static std::string SoundPlayed() {
    auto* source = captain()->_audio->object().GetComponent<engine::AudioSource>();
    return source && source->clip && source->isPlaying() ? source->clip->name : "";
  }
};

TEST_F(CaptainBoss, StandsInTheDefaultSlotWithHisClipsAndSounds) {
  Start();
  Captain& c = *captain();
  EXPECT_EQ(&c, Captain::_this.get());
  EXPECT_TRUE(c.talks);
  EXPECT_TRUE(Playing("idle"));
  for (size_t i = 0; i < Captain::_animName.size(); ++i)
    EXPECT_GT(c.animLength[i], 0) << Captain::_animName[i];
  ASSERT_TRUE(c.sounds[0] && c.sounds[1] && c.sounds[2]);
  EXPECT_EQ("captain_cheer", c.sounds[0]->name);
  EXPECT_EQ("captain_yawn", c.sounds[1]->name);
  EXPECT_EQ("captain_hurt", c.sounds[2]->name);
}

struct HurtCase {
  float from, to;
  bool reacts;
};
class CaptainHurt : public CaptainBoss, public testing::WithParamInterface<HurtCase> {};

// He flinches when a hit takes his health across a tenth of the full.
TEST_P(CaptainHurt, FlinchesWhenAHitCrossesATenth) {
  Start();
  HealthTo(GetParam().from);
  host.RunFrames(60);  // any reaction to the first hit is over
  ASSERT_TRUE(Playing("idle"));
  HealthTo(GetParam().to);
  EXPECT_EQ(GetParam().reacts, Playing("idle4"));
  EXPECT_EQ(GetParam().reacts ? "captain_hurt" : "", SoundPlayed());
  if (GetParam().reacts)
    EXPECT_FLOAT_EQ(captain()->animLength[1], captain()->_time_);
  else
    EXPECT_LE(captain()->_time_, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptainHurt,
                         testing::Values(HurtCase{0.81f, 0.79f, true},
                                         HurtCase{0.79f, 0.71f, false},
                                         HurtCase{0.55f, 0.35f, true}));

TEST_F(CaptainBoss, AHitDuringAReactionDoesNotStartAnother) {
  Start();
  HealthTo(0.85f);
  ASSERT_TRUE(Playing("idle4"));
  host.RunFrames(10);
  const float left = captain()->_time_;
  HealthTo(0.75f);
  EXPECT_FLOAT_EQ(left, captain()->_time_);
  host.RunFrames(40);
  EXPECT_TRUE(Playing("idle"));
}

// The looks walk the atlas (0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5), one step a hit at most.
TEST_F(CaptainBoss, DamageLooksStepThroughTheAtlasOneAHit) {
  Start();
  Captain& c = *captain();
  const struct {
    float share;
    int looks;
    engine::Vec2 offset;
  } steps[] = {{0.9f, 0, {0, 0}},
               {0.2f, 1, {0.5f, 0}},
               {0.19f, 2, {0, 0.5f}},
               {0.18f, 3, {0.5f, 0.5f}},
               {0.05f, 3, {0.5f, 0.5f}}};
  for (const auto& s : steps) {
    HealthTo(s.share);
    EXPECT_EQ(s.looks, c._dmg) << s.share;
    EXPECT_NEAR(s.offset.x, c.smr->textureOffset.x, 1e-5f) << s.share;
    EXPECT_NEAR(s.offset.y, c.smr->textureOffset.y, 1e-5f) << s.share;
  }
}

TEST_F(CaptainBoss, TwoPlanesInQuickSuccessionGiveOneCheer) {
  Start();
  Captain::AirHelp();
  EXPECT_TRUE(Playing("idle2"));
  EXPECT_EQ("captain_cheer", SoundPlayed());
  const float length = captain()->animLength[2];
  EXPECT_FLOAT_EQ(length, captain()->_time_);
  host.RunFrames(6);
  Captain::AirHelp();
  EXPECT_LT(captain()->_time_, length);
  host.RunFrames(static_cast<int>(length * 60));
  EXPECT_TRUE(Playing("idle"));
}

// On his level the first entry is a plane: the spawner's plane brings the cheer.
TEST_F(CaptainBoss, APlaneSpawnedOnHisLevelMakesHimCheer) {
  Start(29, false);
  ASSERT_NE(nullptr, world().FindFirst<PilotBase>());
  EXPECT_TRUE(Playing("idle2"));
  EXPECT_EQ("captain_cheer", SoundPlayed());
}

TEST_F(CaptainBoss, FifteenSecondsOfPlainIdlingBringTheSpecial) {
  Start();
  host.RunFrames(14 * 60);
  EXPECT_TRUE(Playing("idle"));
  host.RunFrames(61);
  EXPECT_TRUE(Playing("idle3"));
  EXPECT_EQ("captain_yawn", SoundPlayed());
  EXPECT_FLOAT_EQ(0, captain()->_timeIdle);
  // The idle timer stands still while a reaction plays.
  host.RunFrames(static_cast<int>(captain()->animLength[3] * 60) + 2);
  EXPECT_TRUE(Playing("idle"));
  EXPECT_LT(captain()->_timeIdle, 0.1f);
}

struct FallCase {
  int levelId;
  const char* clip;
};
class CaptainFall : public CaptainBoss, public testing::WithParamInterface<FallCase> {};

// Where he must die he plays "death", elsewhere "retire"; the battle is won when it ends.
TEST_P(CaptainFall, PlaysHisFallAndTheWinComesWhenItEnds) {
  Start(GetParam().levelId);
  captain()->ApplyDamage(captain()->health());
  EXPECT_TRUE(Playing(GetParam().clip));
  EXPECT_GT(CameraDebug::_this ? CameraDebug::_this->_shakeTime : 1, 0);
  EXPECT_FALSE(GameLogic::isEnd());
  const float length = captain()->anim->ClipLength(GetParam().clip);
  host.RunFrames(static_cast<int>(length * 60) - 2);
  EXPECT_FALSE(GameLogic::isEnd());
  host.RunFrames(3);
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::_this->_win);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaptainFall,
                         testing::Values(FallCase{29, "death"}, FallCase{9, "retire"}));

}  // namespace
