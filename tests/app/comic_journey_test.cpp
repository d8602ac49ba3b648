// The comics as a player meets them, headless: the first Play runs the intro battle, then the
// intro comic; its skip button slides in after eight seconds, skipping works once (a second
// press changes nothing), the screen fades to black, the loading label shows, and the level
// map comes out of the dark and opens the first briefing. The final comic leads to menu 1
// without a reveal, and a comic left alone ends by itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/desktop_battle.h"
#include "app/scenes.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/camera_hor_fov.h"
#include "screens/comic_scene.h"
#include "screens/comic_strip.h"
#include "screens/map_reveal.h"
#include "screens/menu_controller.h"
#include "services/requests_server.h"

namespace {

class ComicJourney : public testing::Test {
 public:
  ComicJourney() {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    host.UseMouse(true);
  }
  ~ComicJourney() override { host.world().UnloadAll(); }

  void Tap(const std::string& name) {
    engine::Object* o = host.world().FindObject(name);
    ASSERT_NE(nullptr, o) << name;
    const engine::Vec2 at = o->GetComponent<engine::RectTransform>()->screenRect().center();
    host.Press(at);
    host.RunFrames(1);
    host.Release(at);
    host.RunFrames(1);
  }
  CameraHorFOV* Camera() { return host.world().FindFirst<CameraHorFOV>(); }
  bool Shown(const std::string& name) {
    engine::Object* o = host.world().FindObject(name);
    return o && o->activeInHierarchy();
  }
  // Opens a comic straight from the menu scene's registry, as the battle's end does.
  void OpenComic(const char* scene, int levelId) {
    RegisterScenes();
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(scene);
    host.RunFrames(1);
    ASSERT_NE(nullptr, Camera());
  }

  engine::TestHost host{engine::TestHostOptions{1.0f / 60, 1, 1280, 720}};
};

}  // namespace

TEST_F(ComicJourney, FirstPlayShowsTheIntroBattleThenTheIntroComicAndSkipLeadsToTheRevealedMap) {
  DesktopBattle::Start(host.world(), std::nullopt);
  ASSERT_TRUE(host.RunUntil([] { return MenuController::ActiveMenuName() == "MainMenu"; }, 10));
  host.RunFrames(2);
  Tap("PlayButton");
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::inGame(); }, 10));
  EXPECT_EQ(-31, GameLogic::levelLocationNumber());
  // The intro battle opens with a hint over the paused battle; closed, the battle plays.
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PAUSE; }, 10));
  host.RunFrames(20);
  Tap("HintClose");
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 10));
  GameLogic::ForceLose();
  ASSERT_TRUE(host.RunUntil([this] { return Camera() != nullptr; }, 10));
  CameraHorFOV& camera = *Camera();
  host.RunFrames(1);
  EXPECT_TRUE(camera._intro);
  EXPECT_TRUE(Shown("Panel_0"));
  EXPECT_FALSE(host.world().FindObject("ComicCaption")->GetComponent<engine::Text>()->text.empty());

  // Before eight seconds the skip button waits outside the screen; then it slides in.
  auto skipX = [this] {
    return host.world()
        .FindObject("ComicSkip")
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition.x;
  };
  host.RunFrames(60 * 7);
  EXPECT_FLOAT_EQ(220, skipX());
  host.RunFrames(60 * 2);
  EXPECT_NEAR(-20, skipX(), 0.5f);

  Tap("ComicSkip");
  EXPECT_TRUE(camera.leaving());
  EXPECT_TRUE(CameraHorFOV::needAnim);
  EXPECT_EQ(2, MenuController::startMenuIndex);
  EXPECT_FLOAT_EQ(220, skipX());
  // The button is gone from the screen: a second press finds nothing to press, and a second
  // leave does nothing either.
  camera.Load();
  EXPECT_EQ(1, host.log().Count("Show adv First_Start"));

  host.RunFrames(62);
  EXPECT_TRUE(Shown("ComicLoading"));
  EXPECT_NEAR(1, host.world().FindObject("ComicFade")->GetComponent<engine::Image>()->color.a,
              1e-5f);

  ASSERT_TRUE(
      host.RunUntil([] { return MenuController::ActiveMenuName() == "LevelSelectMenu"; }, 5));
  MapReveal* reveal = host.world().FindFirst<MapReveal>();
  ASSERT_NE(nullptr, reveal);
  EXPECT_TRUE(reveal->running());
  EXPECT_TRUE(Shown("MapHole"));
  ASSERT_TRUE(host.RunUntil([] { return MenuController::ActivePopupName() == "BriefingMenu"; }, 3));
  EXPECT_FALSE(Shown("MapHole"));
  EXPECT_FALSE(CameraHorFOV::needAnim);
  EXPECT_EQ(0, GameLogic::levelLocationNumber());
}

TEST_F(ComicJourney, TheFinalComicRollsTheCreditsAndLeadsToMenuOneWithoutAReveal) {
  OpenComic(comic_scene::kFinalScene, 89);
  CameraHorFOV& camera = *Camera();
  EXPECT_FALSE(camera._intro);
  ComicStrip& strip = *host.world().FindFirst<ComicStrip>();
  EXPECT_FALSE(Shown("Credits"));
  // Left alone, the comic shows its panels, rolls the credits and leaves by itself.
  ASSERT_TRUE(host.RunUntil([this] { return Shown("Credits"); }, strip.length()));
  EXPECT_EQ(static_cast<int>(strip.pages.size()) - 1, strip.page());
  ASSERT_TRUE(host.RunUntil([&camera] { return camera.leaving(); }, strip.length()));
  EXPECT_FALSE(CameraHorFOV::needAnim);
  EXPECT_EQ(1, MenuController::startMenuIndex);
  // Menu 1 is the closing card with the credits; its button leads to the main menu.
  ASSERT_TRUE(host.RunUntil([] { return MenuController::ActiveMenuName() == "CreditsMenu"; }, 5));
  EXPECT_FALSE(host.world().FindObject("MapHole"));
  host.RunFrames(2);
  Tap("CreditsBack");
  EXPECT_EQ("MainMenu", MenuController::ActiveMenuName());
}

TEST_F(ComicJourney, TheFadeIsBlackAfterOneSecondAndTheLoadStartsOneFrameAfterTheLabel) {
  OpenComic(comic_scene::kIntroScene, -31);
  Camera()->Load();
  host.RunFrames(55);
  EXPECT_FALSE(Shown("ComicLoading"));
  ASSERT_TRUE(host.RunUntil([this] { return Shown("ComicLoading"); }, 0.2f));
  EXPECT_FLOAT_EQ(1, host.world().FindObject("ComicFade")->GetComponent<engine::Image>()->color.a);
  EXPECT_EQ(nullptr, host.world().FindScene(MenuController::kSceneName));
  host.RunUntil([this] { return host.world().FindScene(MenuController::kSceneName) != nullptr; },
                1);
  EXPECT_NE(nullptr, host.world().FindScene(MenuController::kSceneName));
}

TEST(ComicSkipSlide, EasesInBackFromOutsideToTwentyInside) {
  EXPECT_FLOAT_EQ(220, CameraHorFOV::SkipX(1));
  EXPECT_FLOAT_EQ(-20, CameraHorFOV::SkipX(0));
  EXPECT_NEAR(-44, CameraHorFOV::SkipX(0.42f), 0.5f);
}

TEST_F(ComicJourney, WithNoScoreServerTheAchievementsButtonSaysTheGamePlaysOffline) {
  DesktopBattle::Start(host.world(), std::nullopt);
  ASSERT_TRUE(host.RunUntil([] { return MenuController::ActiveMenuName() == "MainMenu"; }, 10));
  host.RunFrames(2);
  Tap("AchievementsButton");
  host.RunFrames(20);
  EXPECT_EQ("WaitMenu", MenuController::ActivePopupName());
  bool told = false;
  for (engine::Text* t : host.world().FindAll<engine::Text>())
    told = told || t->text == RequestsServer::OfflineNotice();
  EXPECT_TRUE(told);
}
