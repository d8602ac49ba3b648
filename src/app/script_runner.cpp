/*
 * Plays an InputScript into a running game. Each BetweenFrames call first lets go of what the call
 * before pressed, then carries out the commands that are due and counts the frame. Clicks and taps
 * share one queue of screen points because there is a single mouse button to press; keys and text
 * are fed at once. Controls are found and measured in screen space, then converted to the script's
 * window for printing.
 */
#include "app/script_runner.h"

#include <cmath>
#include <utility>

#include "battle/game_logic.h"
#include "economy/upgrade.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/menu_query.h"

using engine::Input;

namespace {

float ToWindowX(float screenX) {
  return screenX * InputScript::kWidth / static_cast<float>(engine::Screen::width());
}
// Window y runs down from the top and screen y up from the bottom: on a screen 1080 high, y 270
// becomes (1080 - 270) * 720 / 1080 = 540.
float ToWindowY(float screenY) {
  const float h = static_cast<float>(engine::Screen::height());
  return (h - screenY) * InputScript::kHeight / h;
}

// The screen point (origin at the lower left) at the centre of window pixel X Y.
engine::Vec2 ScreenPointOf(int x, int y) {
  // The half pixel aims at the middle: on a 2560x1440 screen, click 0 0 gives the point (1, 1439).
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return {(x + 0.5f) * w / InputScript::kWidth, h - (y + 0.5f) * h / InputScript::kHeight};
}

// A control without a rect or a canvas ranks as order 0.
int SortingOrder(const engine::Selectable& control) {
  const auto* rect = control.GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

ScriptRunner::ScriptRunner(InputScript script, std::ostream& out, std::ostream& err)
    : script_(std::move(script)), out_(out), err_(err) {}

// True only once the last press has been let go too, so a final click needs one more BetweenFrames
// call after the one that pressed it.
bool ScriptRunner::done() const {
  return next_ >= script_.commands().size() && !mouseHeld_ && heldKeys_.empty() && waiting_.empty();
}

bool ScriptRunner::BetweenFrames(engine::World& world) {
  if (quit_) return false;
  // Blocks a new press in the call that releases the button, so that the release gets a frame of
  // its own. Two clicks at frame 10 are pressed in the calls for frames 10 and 12 and released in
  // those for 11 and 13.
  releasedNow_ = false;
  if (mouseHeld_) {
    Input::FeedMouseButton(engine::MouseButton::Left, false);
    mouseHeld_ = false;
    releasedNow_ = true;
  }
  for (engine::Key key : heldKeys_) Input::FeedKey(key, false);
  heldKeys_.clear();
  // Clicks left over from earlier calls get their turn here; otherwise they would wait until
  // another click or tap came along.
  PressWaiting();

  const auto& commands = script_.commands();
  // Due commands all run in this one call, but a quit leaves those after it undone.
  while (next_ < commands.size() && commands[next_].frame <= frame_ && !quit_)
    Carry(commands[next_++], world);
  if (quit_) {
    world.Quit();
    return false;
  }
  ++frame_;
  return true;
}

void ScriptRunner::PressWaiting() {
  if (mouseHeld_ || releasedNow_ || waiting_.empty()) return;
  // The position is fed before the button, so the press lands on the new point.
  Input::FeedMousePosition(waiting_.front());
  Input::FeedMouseButton(engine::MouseButton::Left, true);
  waiting_.pop_front();
  mouseHeld_ = true;
}

void ScriptRunner::Carry(const InputScript::Command& command, engine::World& world) {
  switch (command.verb) {
    case InputScript::Verb::Click:
      waiting_.push_back(ScreenPointOf(command.x, command.y));
      PressWaiting();
      break;
    case InputScript::Verb::Tap:
      Tap(command.name, world);
      break;
    case InputScript::Verb::Key:
      // Held for one frame: the next BetweenFrames call releases each key in `heldKeys_`.
      Input::FeedKey(command.key, true);
      heldKeys_.push_back(command.key);
      break;
    case InputScript::Verb::Type:
      Input::FeedText(command.name);
      break;
    case InputScript::Verb::Shot:
      // A shot that fails is reported and the script goes on.
      if (!engine::RenderScreenshot(world, command.name, InputScript::kWidth, InputScript::kHeight))
        err_ << "script: shot " << command.name << " could not be written\n";
      break;
    case InputScript::Verb::State:
      out_ << StateLine(world) << "\n";
      break;
    case InputScript::Verb::Controls:
      PrintControls(world);
      break;
    case InputScript::Verb::Quit:
      quit_ = true;
      break;
    case InputScript::Verb::Bot:
      botOn_ = command.on;
      break;
  }
  out_.flush();
}

// Keeps interactable controls with an enabled root canvas and a rect of some size. The pointers
// still belong to the world, so use them before it changes.
std::vector<engine::Selectable*> ScriptRunner::PressableControls(const engine::World& world) {
  std::vector<engine::Selectable*> controls;
  for (engine::Selectable* control : world.FindAll<engine::Selectable>()) {
    if (!control->IsInteractable()) continue;
    const auto* rect = control->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    const engine::Rect r = rect->screenRect();
    if (r.width <= 0 || r.height <= 0) continue;
    controls.push_back(control);
  }
  return controls;
}

engine::Rect ScriptRunner::WindowRect(const engine::Selectable& control) {
  const auto* rect = control.GetComponent<engine::RectTransform>();
  if (!rect) return {};
  const engine::Rect r = rect->screenRect();
  // The screen's yMax is the window's top edge. On a 1920x1080 screen, x 960 to 1440 and y 540 to
  // 810 become left 640, top 180, width 320, height 180.
  const float left = ToWindowX(r.xMin()), top = ToWindowY(r.yMax());
  return {left, top, ToWindowX(r.xMax()) - left, ToWindowY(r.yMin()) - top};
}

void ScriptRunner::Tap(const std::string& name, const engine::World& world) {
  // Of several controls with the name, the one drawn on top.
  engine::Selectable* found = nullptr;
  // With equal sorting orders `>=` lets the later control in the list win.
  for (engine::Selectable* control : PressableControls(world))
    if (control->object().name() == name &&
        (!found || SortingOrder(*control) >= SortingOrder(*found)))
      found = control;
  if (!found) {
    err_ << "script: no control " << name << "\n";
    err_.flush();
    return;
  }
  // The centre is taken now, not when the press happens: a tap that waits in the queue keeps this
  // point.
  waiting_.push_back(found->GetComponent<engine::RectTransform>()->screenRect().center());
  PressWaiting();
}

void ScriptRunner::PrintControls(const engine::World& world) {
  for (const engine::Selectable* control : PressableControls(world)) {
    const engine::Rect r = WindowRect(*control);
    out_ << "control: " << control->object().name() << " " << std::lround(r.x) << " "
         << std::lround(r.y) << " " << std::lround(r.width) << " " << std::lround(r.height) << "\n";
  }
}

std::string ScriptRunner::StateLine(const engine::World& world) {
  std::string scenes;
  // Names of several loaded scenes are joined as "A+B"; with none, the line shows "-".
  for (const engine::Scene* scene : world.scenes()) {
    if (!scenes.empty()) scenes += "+";
    scenes += scene->name();
  }
  const std::string level =
      GameLogic::inGame() ? std::to_string(GameLogic::levelLocationNumber()) : "-";
  return "state: scene=" + (scenes.empty() ? std::string("-") : scenes) +
         " menu=" + MenuQuery::ActiveMenuName() + " popup=" + MenuQuery::ActivePopupName() +
         " coins=" + std::to_string(Upgrade::GetCoins()) +
         " medals=" + std::to_string(Upgrade::GetMedals()) +
         " lives=" + std::to_string(Upgrade::GetLifes()) + " level=" + level;
}
