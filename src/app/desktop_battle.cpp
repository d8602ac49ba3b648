#include "app/desktop_battle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "art/art_library.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "battle/level_end.h"
#include "content/localized_ui_text.h"
#include "economy/upgrade.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/back_scale.h"
#include "screens/base_menu.h"
#include "screens/button_only_left.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/level_select_menu.h"
#include "screens/menu_controller.h"
#include "screens/menu_query.h"
#include "screens/ui_look.h"
#include "services/platform_services.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using ui_look::Place;

namespace {

constexpr float kWorldHeight = 6.4f;
// Above the battle screen and its popups.
constexpr int kSortingOrder = 50;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPanelSize{1180, 820};
constexpr Color kDim{0.05f, 0.04f, 0.1f, 0.6f};
constexpr Color kFrame{0.55f, 0.34f, 0.17f, 1};
constexpr Color kParchment{0.97f, 0.9f, 0.73f, 1};
constexpr Color kInkText{0.27f, 0.16f, 0.08f, 1};
constexpr Color kWinColor{1, 0.8f, 0.2f, 1};
constexpr Color kLoseColor{0.9f, 0.3f, 0.22f, 1};
constexpr Color kButtonColor{0.36f, 0.74f, 0.22f, 1};
// Around the field where the window is narrower than it.
constexpr Color kBands{0.12f, 0.11f, 0.14f, 1};

// The texts of the shell that the interface table does not have.
constexpr const char* kCoinsCaption = "金币";
constexpr const char* kKeysHint = "按 R 或回车键再来一局 · Esc 离开";
constexpr const char* kPlayAgain = "再来一局";
constexpr const char* kNoLevel = "这一关无法载入";
constexpr const char* kNoLevelHint = "请检查关卡文件（详见日志）· Esc 退出";

std::string Interface(TEXT_ID id, const char* fallback) {
  std::string text = LocalizedUIText::TextFor(id).value_or("");
  return text.empty() ? fallback : text;
}

std::string WinTitle() {
  return Interface(TEXT_ID::RESERVED_12, "胜利！");
}
std::string LoseTitle() {
  return Interface(TEXT_ID::RESERVED_13, "失败");
}
std::string ScoreCaption() {
  return Interface(TEXT_ID::SCORE, "得分");
}
std::string LevelCaption() {
  return Interface(TEXT_ID::RESERVED_55, "关卡");
}
std::string NoLivesCaption() {
  return Interface(TEXT_ID::BUY_LIFE_CAPTION, "生命用完了！");
}
std::string NextLifeCaption() {
  return Interface(TEXT_ID::BUY_LIFE_TIMER, "下一条生命：");
}

// "m:ss" of a number of seconds.
std::string Clock(int seconds) {
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

engine::Text& Line(Object& parent, const std::string& name, float y, float height, float fontSize,
                   Color color, float outline) {
  engine::Text& text = ui_look::Label(
      parent, name, Place::At(kCentre, kCentre, {0, y}, {kPanelSize.x - 80, height}), "", fontSize);
  text.color = color;
  text.outline = outline;
  return text;
}

}  // namespace

DesktopBattle& DesktopBattle::Start(engine::World& world, std::optional<int> levelId) {
  // The menus measure the grid once, before any battle; a battle opened directly needs it too.
  BaseMenu::Init();
  ui_look::InstallLabelWriter();
  RegisterScenes();
  PlatformServices::Install(world);
  MenuQuery::Install(MenuController::ActiveMenuName, MenuController::ActivePopupName);
  if (levelId) {
    GameLogic::_levelLocationNumber = *levelId;
    world.LoadScene(BackScale::SceneNameFor(*levelId));
  } else {
    world.LoadScene(kStartSceneIndex);
  }
  Object& object = world.CreateObject("DesktopBattle");
  world.DontDestroyOnLoad(object);
  auto& shell = object.AddComponent<DesktopBattle>();
  shell.frontDoor_ = !levelId;
  return shell;
}

bool DesktopBattle::RasteriseArt(int pixelHeight) {
  if (pixelHeight <= 0) return false;
  std::vector<std::string> errors;
  engine::TextureStore& store = engine::TextureStore::shared();
  const bool ok = ArtLibrary::RasteriseAll(
      static_cast<float>(pixelHeight) / kWorldHeight,
      [&store](const Picture& p) { store.Register(p.name, p.width, p.height, p.rgba); }, &errors);
  for (const std::string& error : errors) engine::LogError(error);
  return ok;
}

float DesktopBattle::ViewStretch(int width, int height) {
  if (width <= 0 || height <= 0 || BaseMenu::ratio <= 0) return 1;
  return std::max(1.0f, BaseMenu::ratio * static_cast<float>(height) / static_cast<float>(width));
}

void DesktopBattle::FitView() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (width <= 0 || height <= 0) return;
  const float stretch = ViewStretch(width, height);
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->orthographicSize = kWorldHeight / 2 * stretch;
    camera->backgroundColor = kBands;
  }
  // The fighter line reads presses through the menus' pixel size: it follows the window.
  if (BaseMenu::pixelSize > 0) BaseMenu::pixelSize = kWorldHeight * stretch / height;
}

void DesktopBattle::ScreenSized(int width, int height) {
  const int pixelHeight = static_cast<int>(height / ViewStretch(width, height) + 0.5f);
  if (pixelHeight == artHeight_ || pixelHeight <= 0) {
    wantedArtHeight_ = 0;
    return;
  }
  wantedArtHeight_ = pixelHeight;
  wantedSince_ = time().unscaledTime;
}

std::vector<std::string> DesktopBattle::AllTexts() {
  std::vector<std::string> texts = {WinTitle(),
                                    LoseTitle(),
                                    ScoreCaption() + " 0123456789",
                                    std::string(kCoinsCaption) + " +0123456789",
                                    NoLivesCaption() + " " + NextLifeCaption() + Clock(3599),
                                    kKeysHint,
                                    kPlayAgain,
                                    kNoLevel,
                                    LevelCaption() + " -0123456789",
                                    kNoLevelHint};
  return texts;
}

void DesktopBattle::OnCreate() {
  artHeight_ = ArtLibrary::rasterised()
                   ? static_cast<int>(ArtLibrary::pixelsPerUnit() * kWorldHeight + 0.5f)
                   : 0;
  Build();
}

void DesktopBattle::Build() {
  Object& root = world().CreateObject("ResultCanvas", &object());
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<engine::GraphicRaycaster>();

  engine::Image& dim = ui_look::Panel(root, "Result", Place::Fill(), kDim, 0);
  Object& layer = dim.object();
  layer_ = &layer;
  engine::Image& frame = ui_look::Panel(
      layer, "Frame", Place::At(kCentre, kCentre, {0, 0}, kPanelSize), kFrame, 60, true);
  frame.topColor = ui_look::Lighter(kFrame, 0.25f);
  frame.raycastTarget = false;
  engine::Image& sheet =
      ui_look::Panel(frame.object(), "Parchment", Place::Fill(22), kParchment, 42);
  sheet.topColor = ui_look::Lighter(kParchment, 0.5f);
  sheet.raycastTarget = false;

  title_ = &Line(layer, "Title", 270, 170, 140, kWinColor, ui_look::kTextOutline);
  points_ = &Line(layer, "Points", 110, 100, 76, kInkText, 0);
  coins_ = &Line(layer, "Coins", 10, 100, 76, kInkText, 0);
  lives_ = &Line(layer, "Lives", -80, 80, 52, kLoseColor, 0);
  keys_ = &Line(layer, "Keys", -340, 70, 40, kInkText, 0);

  ButtonOnlyLeft& again = ui_look::RoundButton(
      layer, "PlayAgain", Place::At(kCentre, kCentre, {0, -200}, {520, 150}), kButtonColor, 60);
  ui_look::Label(again.object(), "Caption", Place::Fill(), kPlayAgain, 72);
  again.onClick.AddListener([self = engine::Ref<DesktopBattle>(this)] {
    if (DesktopBattle* shell = self.get()) shell->Restart();
  });
  restartButton_ = &again.object();
  layer.SetActive(false);
}

void DesktopBattle::Tick() {
  FitView();
  if (wantedArtHeight_ > 0 && time().unscaledTime - wantedSince_ >= kArtSettleSeconds) {
    RasteriseArt(wantedArtHeight_);
    artHeight_ = wantedArtHeight_;
    wantedArtHeight_ = 0;
  }

  GameLogic* battle = GameLogic::_this.get();
  // Outside a battle the menus answer the back key. In a battle it leaves: to the menus when
  // the game came through them, else out of the game.
  if (battle && engine::Input::GetKeyDown(engine::Key::Back)) {
    if (frontDoor_) {
      LeaveToMenus();
    } else {
      world().Quit();
    }
    return;
  }

  if (battle && !seenBattle_) {
    // The first frame of the battle has run: a level that could not be read left it in MENU.
    seenBattle_ = true;
    if (GameLogic::phase() == GAME_PHASE::MENU) ShowFailure();
  }
  // The battle handed over to another scene (a comic): its result no longer stands over it.
  if (!battle && resultShown_ && !failed_) Hide();
  if (!battle || failed_) return;

  const GAME_PHASE phase = GameLogic::phase();
  if (phase == GAME_PHASE::END_LEVEL) seenEnd_ = true;
  // The intro hands over to its comic, never to a result.
  if (seenEnd_ && phase == GAME_PHASE::MENU && !resultShown_ &&
      !(frontDoor_ && GameLogic::IsIntro()))
    ShowResult();
  if (resultShown_) RefreshLives();

  if (engine::Input::GetKeyDown(engine::Key::P) || engine::Input::GetKeyDown(engine::Key::Space))
    TogglePause();
  if (resultShown_ &&
      (engine::Input::GetKeyDown(engine::Key::R) || engine::Input::GetKeyDown(engine::Key::Enter)))
    Restart();
}

void DesktopBattle::LeaveToMenus() {
  Hide();
  seenBattle_ = false;
  failed_ = false;
  // Back from a level to the map; the intro leads to the main menu.
  MenuController::startMenuIndex = GameLogic::IsIntro() ? -1 : LevelSelectMenu::kMenuIndex;
  world().LoadSceneAsync(MenuController::kSceneName);
}

bool DesktopBattle::Restart() {
  GameLogic* battle = GameLogic::_this.get();
  if (!battle || failed_ || !resultShown_) return false;
  if (!GameLogic::IsIntro() && Upgrade::GetLifes() <= 0) return false;
  if (!battle->PreStartLevel(false)) return false;
  Hide();
  return true;
}

void DesktopBattle::TogglePause() {
  const GAME_PHASE phase = GameLogic::phase();
  if (phase == GAME_PHASE::PLAY) {
    GameLogic::Pause();
  } else if (phase == GAME_PHASE::PAUSE && BaseMenu::activePopupMenu() == nullptr) {
    GameLogic::UnPause();
  }
}

void DesktopBattle::ShowResult() {
  const GameLogic* battle = GameLogic::_this.get();
  const bool win = battle && battle->_win;
  resultShown_ = true;
  if (engine::Text* t = title_.get()) {
    t->text = win ? WinTitle() : LoseTitle();
    t->color = win ? kWinColor : kLoseColor;
  }
  if (engine::Text* t = points_.get())
    t->text = ScoreCaption() + " " + std::to_string(GameLogic::levelPoints());
  if (engine::Text* t = coins_.get())
    t->text = std::string(kCoinsCaption) + " +" + std::to_string(win ? LevelEnd::lastCoins : 0);
  if (engine::Text* t = keys_.get()) t->text = kKeysHint;
  if (Object* button = restartButton_.get()) button->SetActive(true);
  RefreshLives();
  if (Object* layer = layer_.get()) layer->SetActive(true);
  engine::Log(std::string("result: ") + (win ? "win" : "lose") +
              " points=" + std::to_string(GameLogic::levelPoints()) +
              " coins=" + std::to_string(win ? LevelEnd::lastCoins : 0));
}

void DesktopBattle::RefreshLives() {
  engine::Text* t = lives_.get();
  if (!t) return;
  const bool noLives = !GameLogic::IsIntro() && Upgrade::GetLifes() <= 0;
  t->text =
      noLives ? NoLivesCaption() + " " + NextLifeCaption() + Clock(Upgrade::GetNextSeconds()) : "";
  if (Object* button = restartButton_.get()) button->SetActive(!noLives);
}

void DesktopBattle::ShowFailure() {
  failed_ = true;
  const std::string message = "desktop: level " + std::to_string(GameLogic::levelLocationNumber()) +
                              " cannot be played (the lines above name the file and the fault)";
  engine::LogError(message);
  if (engine::Text* t = title_.get()) {
    t->text = kNoLevel;
    t->color = kLoseColor;
  }
  if (engine::Text* t = points_.get())
    t->text = LevelCaption() + " " + std::to_string(GameLogic::levelLocationNumber());
  for (const auto* text : {&coins_, &lives_})
    if (engine::Text* t = text->get()) t->text = "";
  if (engine::Text* t = keys_.get()) t->text = kNoLevelHint;
  if (Object* button = restartButton_.get()) button->SetActive(false);
  if (Object* layer = layer_.get()) layer->SetActive(true);
}

void DesktopBattle::Hide() {
  resultShown_ = false;
  seenEnd_ = false;
  if (Object* layer = layer_.get()) layer->SetActive(false);
}
