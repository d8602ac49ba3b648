/*
 * Sets up the world for the desktop window and keeps one component alive beside the game's scenes.
 * Start installs the services, asks for the first scene and creates the component, whose OnCreate
 * builds a hidden message panel. From then on Tick does the work each frame: it fits the camera,
 * drops unused textures, redraws the art after a settled resize and watches for a battle that
 * failed to start. ScreenSized only records a wanted size for Tick to act on. The art itself lives
 * in the shared texture store, which RasteriseArt connects to the art library.
 */
#include "app/desktop_battle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "art/art_library.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "battle/level_end.h"
#include "content/battle_screen_texts.h"
#include "economy/upgrade.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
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

// World units from the bottom to the top of the view when it is not stretched. It ties camera,
// presses and art together: at 1280 pixels high, one unit is 200 pixels.
constexpr float kWorldHeight = 6.4f;
// Above the battle screen and its popups.
constexpr int kSortingOrder = 50;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPanelSize{1500, 620};
constexpr Color kDim{0.05f, 0.04f, 0.1f, 0.6f};
constexpr Color kFrame{0.55f, 0.34f, 0.17f, 1};
constexpr Color kParchment{0.97f, 0.9f, 0.73f, 1};
constexpr Color kInkText{0.27f, 0.16f, 0.08f, 1};
constexpr Color kLoseColor{0.9f, 0.3f, 0.22f, 1};
// Around the field where the window is narrower than it.
constexpr Color kBands{0.12f, 0.11f, 0.14f, 1};

// Makes a centred line with no text yet; ShowFailure fills it in. `y` is the offset from the
// panel's centre, and the width leaves 40 units free on each side of the panel.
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
    // Set before the scene is asked for, since the battle that the scene brings in reads its level
    // from this static. The test above is for presence, so level 0 starts a battle too.
    GameLogic::_levelLocationNumber = *levelId;
    world.LoadScene(BackScale::SceneNameFor(*levelId));
  } else {
    world.LoadScene(kStartSceneIndex);
  }
  Object& object = world.CreateObject("DesktopBattle");
  // Without this the object would go with the next scene change, and the fitting, the dropping of
  // art and the failure message with it.
  world.DontDestroyOnLoad(object);
  return object.AddComponent<DesktopBattle>();
}

bool DesktopBattle::RasteriseArt(int pixelHeight) {
  if (pixelHeight <= 0) return false;
  // Each texture is drawn when the game first shows it (a start draws only its first scene's
  // pictures, a battle holds only its own), on threads beside the game's while a scene is
  // built; a drawing that cannot be read is logged then.
  engine::TextureStore& store = engine::TextureStore::shared();
  // A texture the store lacks is requested by name from the art library, which hands the finished
  // picture back through the Register callback below. The callbacks outlive this call; they refer
  // to the shared store itself, not to a local.
  store.SetMissHandler([](std::string_view name) { ArtLibrary::MakeOnUse(name); });
  ArtLibrary::RasteriseOnUse(
      static_cast<float>(pixelHeight) / kWorldHeight,
      [&store](const Picture& p) { store.Register(p.name, p.width, p.height, p.rgba); },
      [&store](const std::string& texture) { store.Remove(texture); },
      /*paintInBackground=*/true);
  return true;
}

// `ratio` is the measured width divided by height. With 16:9, a 1920 x 1080 window gives 1 and a
// 1280 x 1280 one gives about 1.78; a wider window would give less than 1 and is held at 1. Sizes
// of 0, or a ratio not measured yet, also give 1, which avoids a division by zero.
float DesktopBattle::ViewStretch(int width, int height) {
  if (width <= 0 || height <= 0 || BaseMenu::ratio <= 0) return 1;
  return std::max(1.0f, BaseMenu::ratio * static_cast<float>(height) / static_cast<float>(width));
}

// Runs every frame, so the camera of a newly loaded scene is fitted as well. A window without a
// size leaves the last values in place.
void DesktopBattle::FitView() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (width <= 0 || height <= 0) return;
  const float stretch = ViewStretch(width, height);
  if (engine::Camera* camera = engine::Camera::main()) {
    // The orthographic size is half the visible height, hence 3.2 at stretch 1 and about 5.69 at
    // 1.78.
    camera->orthographicSize = kWorldHeight / 2 * stretch;
    camera->backgroundColor = kBands;
  }
  // The fighter line reads presses through the menus' pixel size: it follows the window.
  if (BaseMenu::pixelSize > 0) BaseMenu::pixelSize = kWorldHeight * stretch / height;
}

// The art is sized for the field, not the whole window: 1280 x 1280 with a 16:9 field gives 1280 /
// 1.78, so 720 pixels. Every call with a new height restarts the wait. Going back to the height
// already drawn cancels the pending request, so a window dragged out and back redraws nothing.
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
  return {BattleScreenTexts::Get(BATTLE_TEXT::LEVEL_BROKEN),
          BattleScreenTexts::Get(BATTLE_TEXT::LEVEL_BROKEN_HINT)};
}

bool DesktopBattle::failureShown() const {
  const Object* layer = layer_.get();
  return layer && layer->activeSelf();
}

void DesktopBattle::OnCreate() {
  // Takes over the height of art set up before this component existed, so that a first ScreenSized
  // at the same size does not redraw it. Adding 0.5 rounds to the nearest pixel; plain truncation
  // could turn 1280 into 1279 and look like a change. 0 stands for no art yet.
  artHeight_ = ArtLibrary::rasterised()
                   ? static_cast<int>(ArtLibrary::pixelsPerUnit() * kWorldHeight + 0.5f)
                   : 0;
  Build();
}

// Builds the whole panel once and switches it off; its texts stay empty until a failure. The
// handles to the layer and the two lines are kept because ShowFailure needs them later.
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

  title_ = &Line(layer, "Title", 140, 170, 96, kLoseColor, ui_look::kTextOutline);
  hint_ = &Line(layer, "Hint", -80, 200, 56, kInkText, 0);
  hint_->wrap = true;
  layer.SetActive(false);
}

// Waits for the scenes to stand unchanged for kArtDropSeconds, then removes the pictures not drawn
// since the change. The wait gives the new scenes time to draw what they use, and a further change
// starts it again. Scenes are compared by name and order, so reloading the same one does not count
// as a change.
void DesktopBattle::DropUnusedArt() {
  engine::TextureStore& store = engine::TextureStore::shared();
  // Has to run every frame, ahead of the early return below, because the store's frame number is
  // what "not drawn since" is measured in.
  store.CountFrame();
  const std::vector<engine::Scene*> scenes = world().scenes();
  const bool same =
      std::equal(scenes.begin(), scenes.end(), scenes_.begin(), scenes_.end(),
                 [](const engine::Scene* a, const std::string& b) { return a->name() == b; });
  if (!same) {
    scenes_.clear();
    for (const engine::Scene* scene : scenes) scenes_.push_back(scene->name());
    scenesSinceFrame_ = store.frame();
    scenesSince_ = time().unscaledTime;
    dropDue_ = true;
  }
  if (!dropDue_ || time().unscaledTime - scenesSince_ < kArtDropSeconds) return;
  dropDue_ = false;
  size_t dropped = 0, bytes = 0;
  for (const std::string& texture : store.UnusedSince(scenesSinceFrame_)) {
    // A texture the art library does not give up stays in the store. For the others the size is
    // read before Remove, as the pixels are gone afterwards.
    if (!ArtLibrary::Forget(texture)) continue;
    ++dropped;
    bytes += store.Peek(texture)->rgba.size();
    store.Remove(texture);
  }
  if (dropped > 0)
    engine::Log("art: dropped " + std::to_string(dropped) + " pictures no scene draws (" +
                std::to_string(bytes >> 20) + " MB)");
}

// The fitting and the art upkeep come first so that they go on after a failure and outside
// battles, where the later part returns early.
void DesktopBattle::Tick() {
  FitView();
  DropUnusedArt();
  if (wantedArtHeight_ > 0 && time().unscaledTime - wantedSince_ >= kArtSettleSeconds) {
    RasteriseArt(wantedArtHeight_);
    artHeight_ = wantedArtHeight_;
    wantedArtHeight_ = 0;
  }

  // A level that could not be played: the back key ends the game.
  if (failed_) {
    if (engine::Input::GetKeyDown(engine::Key::Back)) world().Quit();
    return;
  }
  GameLogic* battle = GameLogic::_this.get();
  if (!battle) {
    // Cleared while no battle exists, so that the next one gets its own check.
    seenBattle_ = false;
    return;
  }
  if (!seenBattle_) {
    // The first frame of the battle has run: a level that could not be read left it in MENU.
    seenBattle_ = true;
    if (GameLogic::phase() == GAME_PHASE::MENU) ShowFailure();
  }
}

// Runs at most once, because `failed_` is never cleared and Tick returns before the battle check
// while it is set. The texts are fetched now rather than in Build, and each handle is tested
// because its object may be gone.
void DesktopBattle::ShowFailure() {
  failed_ = true;
  engine::LogError("desktop: level " + std::to_string(GameLogic::levelLocationNumber()) +
                   " cannot be played (the lines above name the file and the fault)");
  BaseMenu::CloseOpened();
  if (engine::Text* t = title_.get()) t->text = BattleScreenTexts::Get(BATTLE_TEXT::LEVEL_BROKEN);
  if (engine::Text* t = hint_.get())
    t->text = BattleScreenTexts::Get(BATTLE_TEXT::LEVEL_BROKEN_HINT);
  if (Object* layer = layer_.get()) layer->SetActive(true);
}
