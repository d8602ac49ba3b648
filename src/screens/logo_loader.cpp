/*
 * Runs a row of logos on one countdown, then asks the world to load the menu scene. BuildScene
 * creates the objects, fills the loader's fields and starts it through OnCreate. Tick lowers
 * _time, turns it into an alpha and moves on to the next logo or to Load. Presses are latched in
 * _clickFlag and answered by Click, which shortens a logo by changing _time. Once loading_ is set,
 * Tick does nothing more and the picture stays as it is.
 */
#include "screens/logo_loader.h"

#include "content/language_manager.h"
#include "content/translate_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/menu_controller.h"
#include "screens/menu_look.h"

using ui_look::Place;

namespace {

constexpr const char* kGameTitle = "MARROWFALL";

// A press of the primary pointer (the left button, or a first finger) began this frame.
bool PrimaryPressed() {
  if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) return true;
  // A finger counts in the frame its phase is Began, so holding it down does not press again.
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace

// With the defaults (fadeTime 1, displayTime 2) a full logo lasts 4 seconds: fade-in from 4 to 3,
// hold from 3 to 1, fade-out from 1 to 0. Starting at 3 instead of 4 skips the fade-in.
void LogoLoader::OnCreate() {
  _curTexture = 0;
  if (fadeInFirst) {
    _time = 2 * fadeTime + displayTime;
    SetAlpha(0);
  } else {
    // The first logo starts in its hold.
    _time = fadeTime + displayTime;
    SetAlpha(1);
  }
  ShowLogo(0);
}

// The lists share one index but are checked separately: where `logos` or `colors` is too short,
// the former picture or colour stays.
void LogoLoader::ShowLogo(int index) {
  for (size_t i = 0; i < overlays.size(); ++i)
    if (engine::Object* o = overlays[i].get()) o->SetActive(static_cast<int>(i) == index);
  if (engine::Image* image = logo.get(); image && index < static_cast<int>(logos.size()))
    image->sprite = logos[static_cast<size_t>(index)];
  if (index < static_cast<int>(colors.size())) {
    const engine::Color c = colors[static_cast<size_t>(index)];
    if (engine::Image* back = background.get()) back->color = c;
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = c;
  }
}

// The picture's colour is replaced by white with the new alpha, so a tint set on it would be lost.
// The texts keep their own colour and change in alpha alone.
void LogoLoader::SetAlpha(float a) {
  alpha_ = a;
  if (engine::Image* image = logo.get()) image->color = {1, 1, 1, a};
  for (const auto& ref : overlays) {
    engine::Object* o = ref.get();
    if (!o) continue;
    for (engine::Text* text : o->GetComponentsInChildren<engine::Text>(true)) text->color.a = a;
  }
}

void LogoLoader::Tick() {
  if (loading_) return;
  // Click runs before this frame's press is read, so a press takes effect in the next frame at the
  // earliest.
  if (_clickFlag) Click();
  if (PrimaryPressed()) _clickFlag = true;
  const float F = fadeTime, D = displayTime;
  _time -= time().deltaTime;
  float a = alpha_;
  // Fade-in: with the defaults, _time 3.5 gives (4 - 3.5) / 1 = 0.5.
  if (_time > F + D) {
    a = (2 * F + D - _time) / F;
  } else if (_time > F) {
    // The load starts in the first hold frame of the last logo; loading_ then stops the countdown,
    // so no fade-out follows.
    if (IsLast() && lastStop) Load();
    a = 1;
  } else if (_time > 0) {
    a = _time / F;
  } else {
    // IsLast compares with size - 1, so an empty `logos` counts as being at the last one and leads
    // to Load as well.
    if (IsLast()) {
      Load();
    } else {
      ++_curTexture;
      ShowLogo(_curTexture);
      _time = 2 * F + D;
      return;  // no alpha in the frame a new logo starts
    }
  }
  SetAlpha(a);
}

void LogoLoader::Click() {
  const float F = fadeTime, D = displayTime;
  if (IsLast() && lastStop) return;
  if (_time > 2 * F + D - minFadeTime) return;  // too early: stays pending
  if (_time > F + D) {
    // The countdown is mirrored around the hold to avoid a jump in brightness: at _time 3.4 the
    // alpha is 0.6, and the new _time 4 - 3.4 = 0.6 gives 0.6 / 1, the same alpha, now falling.
    _time = 2 * F + D - _time;  // fade out from the brightness reached
    _clickFlag = false;
  } else if (_time > F) {
    // Drops the rest of the hold; the fade-out starts from full alpha.
    _time = F;
    _clickFlag = false;
  }
  // Fading out: the press stays pending for the next logo.
}

void LogoLoader::Load() {
  if (loading_) return;
  loading_ = true;
  if (engine::Object* indicator = chamoline.get()) indicator->SetActive(true);
  world().LoadSceneAsync(MenuController::kSceneName);
}

void LogoLoader::BuildScene(engine::Scene& scene) {
  engine::World& world = scene.world();
  auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = {1, 1, 1, 1};
  // The regional translator comes with the first scene; the logos' names follow the region.
  world.CreateObject("LanguageManager").AddComponent<LanguageManager>();
  engine::Object& root = world.CreateObject("LogoCanvas");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<TranslateObject>();
  engine::Image& back = ui_look::Panel(root, "Background", Place::Fill(), {1, 1, 1, 1}, 0);
  back.raycastTarget = false;
  engine::Image& picture = menu_look::Picture(
      root, "Logo", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {1300, 650}), "");
  // The studio's name under its turnip; the game's name on its banner.
  engine::Object& studio = ui_look::Node(picture.object(), "Studio", Place::Fill());
  // The name starts 20 below the picture and is 130 high, which is why the line under it starts at
  // -150.
  engine::Text& name =
      ui_look::Label(studio, "Name", Place::At({0.5f, 0}, {0.5f, 1}, {0, -20}, {1300, 130}),
                     "TURNIP LANTERN", 110);
  name.color = {0.35f, 0.16f, 0.31f, 1};
  name.outline = 0;
  engine::Text& games = ui_look::Label(
      studio, "Games", Place::At({0.5f, 0}, {0.5f, 1}, {0, -150}, {1300, 80}), "G A M E S", 64);
  games.color = {0.6f, 0.35f, 0.54f, 1};
  games.outline = 0;
  engine::Object& title = ui_look::Node(picture.object(), "Title", Place::Fill());
  ui_look::Label(title, "Name", Place::At({0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {1200, 200}),
                 kGameTitle, 160);
  engine::Image& glass = menu_look::Picture(
      root, "Loading", Place::At({0.5f, 0}, {0.5f, 0}, {0, 70}, {120, 120}), "wait_glass");
  glass.object().SetActive(false);

  engine::Object& loaderObject = world.CreateObject("LogoLoader");
  // The fields are the scene's data: they are in place before the component starts.
  auto& loader = loaderObject.AddComponent<LogoLoader>();
  loader.logos = {"logo_studio", "logo_game"};
  loader.colors = {{0.98f, 0.95f, 0.86f, 1}, {0.16f, 0.26f, 0.2f, 1}};
  loader.logo = &picture;
  loader.background = &back;
  loader.chamoline = &glass.object();
  // The order must match `logos` and `colors`: ShowLogo picks the words by the same index.
  loader.overlays = {&studio, &title};
  loader.OnCreate();
}
