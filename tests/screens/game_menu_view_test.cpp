// The look of the battle screen, seen through the draw list and the software renderer, and
// worked through scripted presses: the score, the bar with its wave marks and icon, the carrot
// marks and the pause button at their places at any window size; the pause button pauses the
// battle without the press reaching the battlefield, and the pause layer resumes it.
#include "screens/game_menu_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "battle/single_touch_input_module.h"
#include "content/localized_ui_text.h"
#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/font_locator.h"
#include "engine/render/frame_renderer.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_polygon.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"
#include "screens/pause_menu.h"

using engine::DrawItem;
using engine::Object;
using engine::Rect;
using engine::Vec2;

namespace {

// The battlefield's stand-in: a touch area over the whole field that counts its presses.
struct Field : engine::Component, engine::PointerDownHandler {
  int presses = 0;
  void OnPointerDown(engine::PointerEventData&) override { ++presses; }
};

struct ScreenSize {
  int width, height;
};

// The battle scene at play on the fixture's plain level, with the battlefield's stand-in
// under an event system with the game's input module.
class BattleHud : public testing::Test {
 protected:
  virtual ScreenSize Size() const { return {1280, 720}; }
  void SetUp() override {
    engine::TestHostOptions options;
    options.screenWidth = Size().width;
    options.screenHeight = Size().height;
    host = std::make_unique<engine::TestHost>(options);
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    GameLogic::_levelLocationNumber = 0;
    world().LoadScene(std::string(kBattleSceneName));
    GameLogic::_this->allLevels->location1[0] = "levels/battle_plain.txt";
    host->RunFrames(1);
    GameLogic::StartLevel();
    menu = GameLogic::_this->gameMenu.get();
    view = menu->view.get();
    if (!world().FindFirst<engine::EventSystem>()) {
      Object& events = world().CreateObject("events");
      events.AddComponent<engine::EventSystem>();
      events.AddComponent<SingleTouchInputModule>();
    }
    if (!world().FindFirst<engine::Physics2DRaycaster>())
      engine::Camera::main()->object().AddComponent<engine::Physics2DRaycaster>();
    Object& fieldObject = world().CreateObject("Field");
    fieldObject.transform().SetPosition({0, 0, 5});
    fieldObject.AddComponent<engine::BoxCollider2D>().size = {100, 100};
    field = &fieldObject.AddComponent<Field>();
    host->RunFrames(1);
  }
  void TearDown() override { GameLogic::hooks = {}; }

  engine::World& world() { return host->world(); }
  std::vector<DrawItem> Frame() {
    renderer.BuildFrame(world());
    return renderer.list().items();
  }
  static std::vector<DrawItem> Of(const std::vector<DrawItem>& items, const std::string& owner) {
    std::vector<DrawItem> out;
    std::copy_if(items.begin(), items.end(), std::back_inserter(out),
                 [&](const DrawItem& i) { return i.owner == owner; });
    return out;
  }
  static Rect ScreenRectOf(const Object& o) {
    return o.GetComponent<engine::RectTransform>()->screenRect();
  }
  // A press and a release a frame later, at a screen point.
  void Tap(Vec2 at) {
    host->Press(at);
    host->RunFrames(1);
    host->Release();
    host->RunFrames(1);
  }

  std::unique_ptr<engine::TestHost> host;
  engine::FrameRenderer renderer;
  GameMenu* menu = nullptr;
  GameMenuView* view = nullptr;
  Field* field = nullptr;
};

class BattleHudSizes : public BattleHud, public testing::WithParamInterface<ScreenSize> {
 protected:
  ScreenSize Size() const override { return GetParam(); }
};

void ExpectRect(const Rect& want, const Rect& got, float tolerance = 0.05f) {
  EXPECT_NEAR(want.x, got.x, tolerance);
  EXPECT_NEAR(want.y, got.y, tolerance);
  EXPECT_NEAR(want.width, got.width, tolerance);
  EXPECT_NEAR(want.height, got.height, tolerance);
}

std::string SizeName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace

TEST_P(BattleHudSizes, TheScoreTheBarAndThePauseButtonSitAtTheTop) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  const float s = h / 1280;  // the canvas is 1280 units high
  GameLogic::AddPoints(1500, "TEST");
  host->RunFrames(1);
  const auto items = Frame();

  // The score: white with a dark outline, 68 units high, in the top-left corner.
  const auto value = Of(items, "Value");
  ASSERT_EQ(1u, value.size());
  EXPECT_EQ(std::to_string(GameLogic::levelPoints()), value[0].text);
  EXPECT_TRUE(value[0].screenSpace);
  EXPECT_NEAR(68 * s, value[0].textSize * value[0].transform.m[1][1], 1e-3f);
  EXPECT_GT(value[0].material.floats.at("outline"), 0);
  EXPECT_EQ(engine::Color::white(), value[0].color);
  ExpectRect({36 * s, h - (32 + 112) * s, 460 * s, 112 * s},
             ScreenRectOf(*view->scoreText->object().parent()));

  // The bar at the top, 44 units below the edge: 980 x 60 units in the middle on a wide
  // screen; on a narrower one it gives way to the score and the pause button.
  const GameMenuView::BarSpan span = GameMenuView::BarSpanFor(w / s);
  if (w / h > 1.7f) {
    EXPECT_FLOAT_EQ(980, span.width);
    EXPECT_FLOAT_EQ(0, span.offset);
  }
  EXPECT_GT(span.width, 700);
  const Rect bar = ScreenRectOf(*view->progress);
  ExpectRect(
      {w / 2 + (span.offset - span.width / 2) * s, h - (44 + 60) * s, span.width * s, 60 * s}, bar);
  const Rect score = ScreenRectOf(*view->scoreText->object().parent());
  EXPECT_GT(ScreenRectOf(*view->icon).xMin(), score.xMax());
  EXPECT_LT(bar.xMax(), ScreenRectOf(view->pauseButton->object()).xMin());
  EXPECT_EQ(1u, Of(items, "Track").size());

  // The pause button in the top-right corner, with its soft shadow and two white bars.
  ExpectRect({w - (36 + 124) * s, h - (32 + 124) * s, 124 * s, 124 * s},
             ScreenRectOf(view->pauseButton->object()));
  EXPECT_EQ(1u, Of(items, "PauseButton").size());
  EXPECT_EQ(1u, Of(items, "PauseButton shadow").size());
  EXPECT_EQ(2u, Of(items, "Bar").size());
  EXPECT_TRUE(Of(items, "PauseMenu").empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleHudSizes,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                         ScreenSize{2560, 1440}, ScreenSize{1024, 768}),
                         SizeName);

TEST_F(BattleHud, WaveMarksStandWhereTheFrontWillMeetThem) {
  menu->InitWaves({10, 25, 40});
  host->RunFrames(1);
  ASSERT_EQ(2u, view->waveMarks.size());
  const Rect bar = ScreenRectOf(*view->progress);
  const float s = 720.0f / 1280;
  const float inner = bar.width - 16 * s;  // the bars sit 8 units inside the track
  for (size_t i = 0; i < 2; ++i)
    EXPECT_NEAR(bar.x + bar.width * menu->_waves[i], ScreenRectOf(*view->waveMarks[i]).center().x,
                0.05f);
  EXPECT_EQ(2u, Of(Frame(), "Pennant").size());

  // A plain level shows the progress bar, which fills from the far end. Half done after 5 s
  // of bar movement, it holds the right half of the track, and the first wave's pennant (at
  // 0.75) has been reached, the second (0.375) not yet.
  EXPECT_FALSE(view->sliders[0]->object().activeInHierarchy());
  menu->SetProgress(1);
  host->RunFrames(300);
  const Rect fill = ScreenRectOf(view->sliders[1]->fillRect->object());
  EXPECT_NEAR(inner / 2, fill.width, 0.5f);
  EXPECT_NEAR(bar.xMax() - 8 * s, fill.xMax(), 0.05f);
  auto pennant = [&](size_t i) {
    return view->waveMarks[i]->Find("Pennant")->GetComponent<engine::UiPolygon>()->color;
  };
  EXPECT_NE(pennant(0), pennant(1));
  menu->SetProgress(0);
  host->RunFrames(600);
  EXPECT_EQ(pennant(0), pennant(1));

  // A new level lays the marks out again.
  menu->InitWaves({30});
  host->RunFrames(1);
  EXPECT_TRUE(view->waveMarks.empty());
  EXPECT_TRUE(Of(Frame(), "Pennant").empty());
}

TEST_F(BattleHud, TheIconAndBarFollowTheLevelKind) {
  struct Case {
    int icon;
    bool remaining, progress;
    const char* emblem;  // the shape that shows, empty for none
  };
  const Case cases[] = {{13, false, true, "Banner"},
                        {7, true, false, "Crate"},
                        {12, true, false, "Crown"},
                        {0, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    menu->progressIcon = c.icon;
    menu->sliders[0].shown = c.remaining;
    menu->sliders[1].shown = c.progress;
    host->RunFrames(1);
    const auto items = Frame();
    EXPECT_EQ(c.remaining, view->sliders[0]->object().activeInHierarchy());
    EXPECT_EQ(c.progress, view->sliders[1]->object().activeInHierarchy());
    EXPECT_EQ(c.remaining || c.progress, !Of(items, "Track").empty());
    for (const char* shape : {"Banner", "Crate", "Crown"})
      EXPECT_EQ(std::string(shape) == c.emblem && (c.remaining || c.progress),
                !Of(items, shape).empty())
          << shape;
  }
}

TEST_F(BattleHud, CarrotMarksFillAsCarrotsAreKilledOrGetThrough) {
  for (int k = 0; k < 3; ++k)
    menu->_carrotChecks.push_back(
        {Vec2(-GameMenu::kCarrotSpacing * static_cast<float>(k), -GameMenu::kCarrotDrop), false,
         -1});
  host->RunFrames(1);
  ASSERT_EQ(3u, view->carrotMarks.size());
  const float s = 720.0f / 1280;
  for (size_t k = 1; k < 3; ++k)  // leftward, 160 units apart
    EXPECT_NEAR(
        160 * s,
        ScreenRectOf(*view->carrotMarks[k - 1]).xMax() - ScreenRectOf(*view->carrotMarks[k]).xMax(),
        0.05f);
  EXPECT_TRUE(Of(Frame(), "Body").empty());  // hidden until their carrots are done

  menu->SetCarrotKillCount(true);
  menu->SetCarrotKillCount(false);
  host->RunFrames(1);
  const auto items = Frame();
  EXPECT_EQ(2u, Of(items, "Body").size());
  EXPECT_EQ(1u, Of(items, "Tick").size());   // killed
  EXPECT_EQ(2u, Of(items, "Cross").size());  // got through: two crossed bars
}

TEST_F(BattleHud, ThePauseButtonPausesWithoutThePressReachingTheField) {
  // A press on the score (which lets presses through) reaches the field.
  Tap(ScreenRectOf(*view->scoreText->object().parent()).center());
  EXPECT_EQ(1, field->presses);

  Tap(ScreenRectOf(view->pauseButton->object()).center());
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_EQ(1, field->presses);
  host->RunFrames(1);
  const auto items = Frame();
  ASSERT_EQ(1u, Of(items, "Title").size());
  EXPECT_EQ(LocalizedUIText::TextFor(TEXT_ID::PAUSE).value_or(""), Of(items, "Title")[0].text);

  // While paused the pause screen takes every press; its button resumes the battle.
  Tap({100, 100});
  EXPECT_EQ(1, field->presses);
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  host->RunFrames(20);  // the pause screen has scaled in
  engine::Object* resume = host->world().FindObject("PauseResume");
  ASSERT_NE(resume, nullptr);
  Tap(ScreenRectOf(*resume).center());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  host->RunFrames(1);
  EXPECT_TRUE(Of(Frame(), "Title").empty());
  Tap({100, 100});
  EXPECT_EQ(2, field->presses);

  // During a power-up highlight the button cannot pause, and still keeps the press.
  menu->powerupHints[0] = true;
  Tap(ScreenRectOf(view->pauseButton->object()).center());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_EQ(2, field->presses);
}

TEST_F(BattleHud, RenderedAt1280x720) {
  const auto font = engine::FindCjkFont();
  if (!font) GTEST_SKIP() << engine::MissingCjkFontMessage();
  engine::SoftwareCanvas picture(1280, 720, font);
  ASSERT_TRUE(picture.ok());
  GameLogic::AddPoints(1500, "TEST");
  host->RunFrames(1);
  ASSERT_TRUE(picture.Render(world()));
  const std::vector<std::uint8_t> px = picture.Pixels();
  auto at = [&](Vec2 p) {
    const int x = static_cast<int>(p.x), y = 719 - static_cast<int>(p.y);
    return &px[static_cast<size_t>((y * 1280 + x) * 4)];
  };
  // The pause button's orange face between its two white bars.
  const Rect button = ScreenRectOf(view->pauseButton->object());
  const std::uint8_t* face = at(button.center());
  EXPECT_GT(face[0], 220);
  EXPECT_GT(face[1], 120);
  EXPECT_LT(face[1], 200);
  EXPECT_LT(face[2], 120);
  const std::uint8_t* bar = at(button.center() + Vec2(17, 0) * (720.0f / 1280));
  EXPECT_GT(bar[0], 240);
  EXPECT_GT(bar[1], 240);
  EXPECT_GT(bar[2], 240);
  // The score's digits: white pixels and dark outline pixels in its box.
  const Rect box = ScreenRectOf(view->scoreText->object());
  int white = 0, dark = 0;
  for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
    for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x) {
      const std::uint8_t* p = at({static_cast<float>(x), static_cast<float>(y)});
      if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
      if (p[0] < 50 && p[1] < 50 && p[2] < 50) ++dark;
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(dark, 100);
}

// Found when tried as a new user: in a window that is not of the field's shape the score and
// the pause button sat in the bands beside the field. The HUD's parts sit on the field.
TEST(BattleHudField, TheHudCoversTheFieldNotTheBands) {
  const float r = 16.0f / 9.0f;
  struct Case {
    const char* window;
    float canvasWidth, viewHeight;  // the canvas is 1280 high
    float width, height;            // of the field, in canvas units
  };
  const Case cases[] = {
      {"16:9", 1280 * r, 6.4f, 1280 * r, 1280},
      {"2:1, bands beside", 2560, 6.4f, 1280 * r, 1280},
      {"4:3, bands above and below", 1280 * 4 / 3.0f, 6.4f * r * 3 / 4, 1280 * 4 / 3.0f, 960},
  };
  for (const Case& c : cases) {
    const GameMenuView::FieldSize size =
        GameMenuView::FieldSizeFor(c.canvasWidth, 1280, c.viewHeight, r);
    EXPECT_NEAR(c.width, size.width, 0.5f) << c.window;
    EXPECT_NEAR(c.height, size.height, 0.5f) << c.window;
  }
}
