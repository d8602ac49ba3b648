// The desktop battle as the window shows it, drawn headless with the software renderer: the
// field, a bag and a fighter are in the picture where they stand, in their own colours; every
// text the battle shows has its glyphs in the CJK font; after the end the end screen counts
// the result up and restarts the level; the back key pauses; a level that cannot be read is
// said on screen in the player's words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/bot.h"
#include "app/desktop_battle.h"
#include "app/desktop_main.h"
#include "art/art_library.h"
#include "art/figure_renderer.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "battle/level_end.h"
#include "desktop_test_support.h"
#include "economy/upgrade.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/font_locator.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "forces/base_plant.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/back_scale.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"
#include "screens/hint_popup.h"
#include "screens/menu_controller.h"
#include "screens/pause_menu.h"
#include "screens/wait_menu.h"
#include "screens/win_lose_menu.h"

using namespace desktop_test;

namespace {

constexpr float kBattleSeconds = 240;

class DesktopBattleTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MakeDataRoot(host.dataFolder()));
    ASSERT_TRUE(DesktopBattle::RasteriseArt(kHeight));
  }
  void TearDown() override { GameLogic::hooks = {}; }

  DesktopBattle& Start() {
    DesktopBattle& shell = DesktopBattle::Start(host.world(), 0);
    EXPECT_TRUE(host.RunUntil(
        [] {
          return GameLogic::phase() == GAME_PHASE::PLAY || GameLogic::phase() == GAME_PHASE::PAUSE;
        },
        10));
    // Level 0 opens with its tutorial hint: the player reads it and presses its button.
    const GameLogic* battle = GameLogic::_this.get();
    if (const HintPopup* hint = battle ? battle->gameMenu->hintPopup.get() : nullptr;
        hint && hint->object().activeInHierarchy()) {
      host.RunFrames(30);
      KeepTexts();
      host.Press(
          hint->closeButton->object().GetComponent<engine::RectTransform>()->screenRect().center());
      host.RunFrames(1);
      host.Release();
      host.RunFrames(1);
    }
    EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
    return shell;
  }
  static bool EndShown() {
    const WinLoseMenu* end = WinLoseMenu::_this.get();
    return end && end->object().activeInHierarchy();
  }
  // Plays until the end screen is up (or the time runs out), the bot playing when given;
  // every text drawn on the way is kept.
  bool PlayToResult(Bot* bot) {
    const bool touch = engine::Input::touchSupported();
    if (bot) engine::Input::SetTouchSupported(true);
    const int frames = static_cast<int>(kBattleSeconds / host.frameSeconds());
    for (int i = 0; i < frames && !EndShown(); ++i) {
      if (bot) bot->Step();
      host.RunFrames(1);
      if (i % 30 == 0) KeepTexts();
    }
    if (bot) bot->Stop();
    host.RunFrames(1);  // the finger's lift is read before the mouse is the finger again
    engine::Input::SetTouchSupported(touch);
    KeepTexts();
    return EndShown();
  }
  // Presses a control once its popup has scaled in.
  void Tap(const std::string& name) {
    host.RunFrames(20);
    engine::Object* control = host.world().FindObject(name);
    ASSERT_NE(control, nullptr) << name;
    host.Press(control->GetComponent<engine::RectTransform>()->screenRect().center());
    host.RunFrames(1);
    host.Release();
    host.RunFrames(1);
  }
  void KeepTexts() {
    engine::FrameRenderer frame;
    frame.BuildFrame(host.world());
    for (const engine::DrawItem& item : frame.list().items())
      if (item.kind == engine::DrawItem::Kind::Text && !item.text.empty())
        shown.push_back(item.text);
  }
  std::filesystem::path File(const std::string& name) const { return host.dataFolder() / name; }

  // Draws the frame with and without `renderer` and checks that what it adds lies in its box,
  // covers a good part of it, and has the colours of its picture.
  void ExpectDrawnInItsBox(engine::Renderable& renderer, const std::string& texture,
                           float minCover) {
    SCOPED_TRACE(renderer.object().name());
    const PixelBox box = ToPixels(WorldBox(renderer));
    ASSERT_GT(box.area(), 100);
    const Palette palette = PaletteOf(texture);
    ASSERT_FALSE(palette.empty()) << texture << " is not rasterised";

    const png_reader::Picture with = Shoot(host.world(), File("with.png"));
    renderer.SetEnabled(false);
    const png_reader::Picture without = Shoot(host.world(), File("without.png"));
    renderer.SetEnabled(true);
    ASSERT_EQ(with.width, kWidth);
    ASSERT_EQ(with.height, kHeight);

    int inside = 0, outside = 0, coloured = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (!Differs(with.at(x, y), without.at(x, y))) continue;
        const PixelBox grown{box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2};
        (grown.Contains(x, y) ? inside : outside) += 1;
        if (InPalette(palette, with.at(x, y))) ++coloured;
      }
    EXPECT_GT(inside, minCover * static_cast<float>(box.area()))
        << "box " << box.x0 << "," << box.y0 << " - " << box.x1 << "," << box.y1;
    EXPECT_LT(outside, inside / 50 + 1);
    EXPECT_GT(coloured, (inside + outside) / 2);
  }

  engine::TestHost host{
      engine::TestHostOptions{.seed = 3, .screenWidth = kWidth, .screenHeight = kHeight}};
  std::vector<std::string> shown;
};

}  // namespace

TEST_F(DesktopBattleTest, FieldBagAndFighterAreDrawnWhereTheyStand) {
  Start();
  host.RunFrames(30);

  engine::Object* background = host.world().FindObject("Background");
  ASSERT_NE(background, nullptr);
  ExpectDrawnInItsBox(*background->GetComponent<engine::SpriteRenderer>(), "background_1", 0.5f);

  ASSERT_FALSE(Fertilizer::all.empty());
  engine::SpriteRenderer* bag = Fertilizer::all.front().get()->look.get();
  ASSERT_NE(bag, nullptr);
  ExpectDrawnInItsBox(*bag, "fertilizer", 0.2f);

  std::vector<BasePlant*> fighters = host.world().FindAll<BasePlant>();
  ASSERT_FALSE(fighters.empty());
  auto* figure = fighters.front()->object().GetComponent<FigureRenderer>();
  ASSERT_NE(figure, nullptr);
  ExpectDrawnInItsBox(*figure, ArtLibrary::FigureTexture(figure->figure()->name), 0.2f);
}

// Our own rasteriser (the window's without a GPU, and the screenshots') draws the battle as SDL's
// renderer does: the same pictures in the same places, differing only at the edges of shapes and
// by a step of rounding.
TEST_F(DesktopBattleTest, OurRasteriserDrawsTheBattleAsSdlsRendererDoes) {
  Start();
  Bot bot;
  engine::Input::SetTouchSupported(true);
  for (int frame = 0; frame < 300; ++frame) {
    bot.Step();
    host.RunFrames(1);
  }
  bot.Stop();
  engine::SoftwareCanvas own(kWidth, kHeight),
      sdl(kWidth, kHeight, std::nullopt, engine::SoftwareCanvas::Drawer::kSdlSoftware);
  ASSERT_TRUE(own.ok());
  ASSERT_TRUE(sdl.ok());
  ASSERT_TRUE(own.Render(host.world()));
  ASSERT_TRUE(sdl.Render(host.world()));
  const std::vector<std::uint8_t> a = own.Pixels(), b = sdl.Pixels();
  ASSERT_EQ(a.size(), b.size());
  long long total = 0;
  int far = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int d = std::abs(int{a[i + c]} - int{b[i + c]});
      total += d;
      worst = std::max(worst, d);
    }
    if (worst > 48) ++far;
  }
  const double pixels = static_cast<double>(a.size() / 4);
  EXPECT_LT(static_cast<double>(total) / (pixels * 3), 2.0);
  EXPECT_LT(far / pixels, 0.01);
}

// Leaving the battle for the menus drops the battle's pictures a while later (the menus' stay),
// and coming back makes them again.
TEST_F(DesktopBattleTest, TheArtOfAScenePlayedNoMoreIsDroppedAndMadeAgainWhenShown) {
  Start();
  engine::SoftwareCanvas canvas(kWidth, kHeight);
  ASSERT_TRUE(canvas.Render(host.world()));
  engine::TextureStore& store = engine::TextureStore::shared();
  const std::string fighter = ArtLibrary::FigureTexture("sunflower");
  ASSERT_NE(store.Peek("background_1"), nullptr);
  ASSERT_NE(store.Peek(fighter), nullptr);

  // The menus for a little less, then a little more, than the time the pictures wait.
  host.world().LoadScene(MenuController::kSceneName);
  const int frames = static_cast<int>(DesktopBattle::kArtDropSeconds / host.frameSeconds());
  for (int frame = 0; frame < frames - 10; ++frame) {
    host.RunFrames(1);
    if (frame % 10 == 0) {
      ASSERT_TRUE(canvas.Render(host.world()));
    }
  }
  EXPECT_NE(store.Peek("background_1"), nullptr);
  host.RunFrames(20);
  EXPECT_EQ(store.Peek("background_1"), nullptr);
  EXPECT_EQ(store.Peek(fighter), nullptr);
  EXPECT_NE(store.Peek("menu_background"), nullptr);  // the menus draw it

  // Back in the battle, its pictures are made again as they were.
  ASSERT_TRUE(host.world().LoadScene(BackScale::SceneNameFor(0)));
  ASSERT_TRUE(host.RunUntil(
      [] {
        return GameLogic::phase() == GAME_PHASE::PLAY || GameLogic::phase() == GAME_PHASE::PAUSE;
      },
      10));
  host.RunFrames(60);
  ASSERT_TRUE(canvas.Render(host.world()));
  EXPECT_NE(store.Peek("background_1"), nullptr);
  EXPECT_NE(store.Peek(fighter), nullptr);
}

TEST_F(DesktopBattleTest, TheBotsWinOpensTheEndScreenThatCountsUpAndRestartsTheLevel) {
  Start();
  Bot bot;
  ASSERT_TRUE(PlayToResult(&bot));
  ASSERT_TRUE(GameLogic::_this->_win);
  const WinLoseMenu& end = *WinLoseMenu::_this;
  EXPECT_EQ(end.caption->text, "任务1");
  EXPECT_TRUE(end.winOrLose[0]->activeSelf());
  EXPECT_FALSE(end.winOrLose[1]->activeSelf());
  host.RunFrames(240);  // the count-up and the stamp
  EXPECT_EQ(end.pointsCount->text, std::to_string(GameLogic::levelPoints()));
  EXPECT_EQ(end.coinsCount->text, std::to_string(LevelEnd::lastCoins));
  EXPECT_GT(LevelEnd::lastCoins, 0);
  EXPECT_EQ(end._phase, WinLoseMenu::WIN_LOSE_PHASE::END);
  EXPECT_GT(end.stars[0]->fillAmount, 0.99f);
  EXPECT_EQ(end.livesCount->text, std::to_string(Upgrade::GetLifes()));

  Tap("WinRestart");
  EXPECT_FALSE(EndShown());
  EXPECT_EQ(GameLogic::phase(), GAME_PHASE::START_LEVEL);
  EXPECT_EQ(GameLogic::levelPoints(), 18000);
}

TEST_F(DesktopBattleTest, ALossWithNoLivesLeftShowsTheLivesAndRestartAsksForMedals) {
  Start();
  while (Upgrade::GetLifes() > 1) Upgrade::SpendLife();
  ASSERT_TRUE(PlayToResult(nullptr));
  ASSERT_FALSE(GameLogic::_this->_win);
  ASSERT_EQ(Upgrade::GetLifes(), 0);
  const WinLoseMenu& end = *WinLoseMenu::_this;
  EXPECT_TRUE(end.winOrLose[1]->activeSelf());
  EXPECT_FALSE(end.winOrLose[0]->activeSelf());
  EXPECT_EQ(end.livesCount->text.rfind("0 · ", 0), 0u) << end.livesCount->text;

  Tap("LoseRestart");
  ASSERT_NE(BaseMenu::activePopupMenu(), nullptr);
  EXPECT_EQ(BaseMenu::activePopupMenu()->object().name(), "BattleLivesMenu");
  EXPECT_EQ(GameLogic::phase(), GAME_PHASE::MENU);  // no battle starts without a life
}

TEST_F(DesktopBattleTest, EveryTextShownHasItsGlyphsInTheCjkFont) {
  const auto font = engine::SdlText::SystemFont();
  ASSERT_TRUE(font) << engine::MissingCjkFontMessage();
  Start();
  host.TapKey(engine::Key::Back);  // the pause screen's texts
  host.RunFrames(2);
  KeepTexts();
  host.TapKey(engine::Key::Back);
  host.RunFrames(2);
  Bot bot;
  ASSERT_TRUE(PlayToResult(&bot));
  host.RunFrames(240);
  KeepTexts();
  // HUD, pause, the end screen's caption: the test reads the texts, whatever the bot made of
  // the battle (a loss may still stand at the continue offer)
  for (const char* text : {"得分", "暂停", "任务1"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
  for (const std::string& text : DesktopBattle::AllTexts()) shown.push_back(text);
  for (const std::string& text : shown)
    EXPECT_TRUE(engine::MissingGlyphs(*font, text).empty()) << text;
}

TEST_F(DesktopBattleTest, TheBackKeyPausesAndThePauseScreenResumes) {
  Start();
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  EXPECT_EQ(GameLogic::phase(), GAME_PHASE::PAUSE);
  EXPECT_EQ(BaseMenu::activePopupMenu()->object().name(), "PauseMenu");
  Tap("PauseResume");
  EXPECT_EQ(GameLogic::phase(), GAME_PHASE::PLAY);
  EXPECT_EQ(BaseMenu::activePopupMenu(), nullptr);
  EXPECT_FALSE(host.world().quitting());
}

TEST_F(DesktopBattleTest, TheArtFollowsANewWindowSizeOnceItSettles) {
  DesktopBattle& shell = Start();
  const int before = engine::TextureStore::shared().Find("background_1")->height;
  shell.ScreenSized(1920, 1080);
  host.RunFrames(2);
  EXPECT_EQ(engine::TextureStore::shared().Find("background_1")->height, before);
  host.RunFrames(static_cast<int>(DesktopBattle::kArtSettleSeconds / host.frameSeconds()) + 2);
  EXPECT_EQ(engine::TextureStore::shared().Find("background_1")->height, before * 3 / 2);
}

TEST_F(DesktopBattleTest, ANarrowerWindowKeepsTheWholeFieldInViewAndReadsPressesWhereTheyAreDrawn) {
  Start();
  const engine::Vec3 fighter = host.world().FindAll<BasePlant>().front()->transform().position();
  const engine::Vec2 bagAt = Fertilizer::all.front().get()->transform().position().xy();
  for (const engine::Vec2 size : {engine::Vec2{1000, 750}, engine::Vec2{1920, 1080}}) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    host.RunFrames(1);
    const engine::Vec2 at = engine::Input::WorldToScreen(fighter);
    EXPECT_GT(at.x, 0) << size.x;
    EXPECT_LT(at.x, size.x);
    const engine::Vec2 screen = engine::Input::WorldToScreen({bagAt, 0});
    const engine::Vec2 read = PlantControl::ToWorld(screen);
    EXPECT_NEAR(read.x, bagAt.x, 0.01f) << size.x;
    EXPECT_NEAR(read.y, bagAt.y, 0.01f) << size.x;
  }
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 3.2f, 1e-4f);  // as wide as measured
}

TEST(DesktopBattleLevels, ALevelThatCannotBeReadIsSaidOnScreenAndTheScreenshotFails) {
  engine::TestHost host(engine::TestHostOptions{.screenWidth = kWidth, .screenHeight = kHeight});
  engine::SetDataRoot(MakeDataRoot(host.dataFolder(), ""));  // no level files at all
  BattleScreenshot shot;
  shot.file = host.dataFolder() / "none.png";
  shot.levelId = 0;
  shot.frames = 10;
  EXPECT_EQ(ScreenshotBattle(shot), 1);
  EXPECT_TRUE(std::filesystem::exists(shot.file));  // the message is in the picture
  EXPECT_TRUE(host.log().Contains("level 0 cannot be played"));
  engine::Object* title = host.world().FindObject("Title");
  if (title) {
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "这一关暂时无法游玩。");
  }
  EXPECT_TRUE(host.log().Contains("level_00.txt"));
}
