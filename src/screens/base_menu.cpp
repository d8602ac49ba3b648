/*
 * Keeps track of which menu and which popup are showing, and measures the screen for the battle
 * grid. SetActive is the one place that records a shown menu, with one static slot per kind; Open,
 * OpenWithBack and the back rule all go through it, so an override has to call the base version.
 * The back rule and Tick read those slots to decide which menu may answer the back key. Tick also
 * advances the scale-in that Open or OpenWithBack has started.
 */
#include "screens/base_menu.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/const.h"
#include "economy/kelto_progress.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/number.h"
#include "engine/render/screen.h"
#include "screens/menu_controller.h"
#include "screens/sound_music.h"

namespace {

constexpr float kWorldHeight = 6.4f;
// Wider than this, the screen holds 12 x 8 cells; otherwise 12.8 x 9.6.
constexpr float kWideRatio = 1.35f;
// tan 80 degrees: square cells give an 80 degree aiming limit.
constexpr float kTanMaxAngle = 5.6712804f;
constexpr float kRadToDeg = 57.29578f;

std::string VectorText(engine::Vec2 v) {
  return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ")";
}

}  // namespace

void BaseMenu::OnCreate() {
  Init();
}

void BaseMenu::Init() {
  // The flag is static and set before the work, so the first menu created does the measuring for
  // all later ones.
  if (_inited) return;
  _inited = true;
  MeasureScreen();
  Kelto_Progress::Init();
  // The sound switch the player left the game with.
  SoundMusic::Load();
}

void BaseMenu::MeasureScreen() {
  // All in 32-bit floats, so that the floors below land where the screen sizes say.
  engine::Vec2 dimentions(static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height()));
  // A screen reported in portrait is measured as landscape, so the divisions below always put
  // columns along the longer side.
  if (dimentions.y > dimentions.x) std::swap(dimentions.x, dimentions.y);
  _dimentions = dimentions;
  engine::Log("screen " + VectorText(_dimentions));
  if (!(_dimentions.y > 0)) {
    // No screen to measure: the grid keeps its start-up values rather than dividing by zero.
    engine::LogWarning("screen has no size; grid metrics left unset");
    return;
  }

  ratio = _dimentions.x / _dimentions.y;
  pixelSize = kWorldHeight / _dimentions.y;
  // Cells are floored to whole pixels before conversion to world units. A 1920 x 1080 screen has
  // ratio 1.78, so a cell is 160 x 135 pixels, about 0.948 x 0.8 world units.
  const engine::Vec2 cellPixels =
      ratio > kWideRatio
          ? engine::Vec2(std::floor(_dimentions.x / 12.0f), std::floor(_dimentions.y / 8.0f))
          : engine::Vec2(std::floor(_dimentions.x / 12.8f), std::floor(_dimentions.y / 9.6f));
  CONST::CELL_SIZE = cellPixels * pixelSize;
  engine::Log("pixelSize " + engine::FormatFloat(pixelSize));
  CONST::CELL_RADIUS = (CONST::CELL_SIZE.x + CONST::CELL_SIZE.y) * 0.5f;
  CONST::CHARACTER_SIZE_MULTIPLIER = CONST::CELL_RADIUS / 0.8f;
  // Cells wider than tall lower the limit: 160 x 135 pixel cells give about 78.2 degrees instead
  // of 80.
  CONST::MAX_ANGLE = std::atan(CONST::CELL_SIZE.y / CONST::CELL_SIZE.x * kTanMaxAngle) * kRadToDeg;
}

// A parabola divided by 0.91 so that it ends at 1: u = 1 gives x = 0.3 and 1 - 0.09 = 0.91. The
// peak lies at u = 1 / 1.3, about 0.77.
float BaseMenu::PopScale(float u) {
  const float x = 1.3f * u - 1;
  return (1 - x * x) / 0.91f;
}

void BaseMenu::Tick() {
  // The back key goes to the active popup first; whoever takes it consumes it for the frame.
  if (engine::Input::GetKeyDown(engine::Key::Back) && _backKeyFrame != time().frameCount) {
    const BaseMenu* popupMenu = activePopupMenu();
    if (popupMenu == nullptr || popupMenu == this) {
      // Recorded before the call, because closing a popup clears its slot and a menu ticking later
      // in the same frame would otherwise accept the same press.
      _backKeyFrame = time().frameCount;
      ClickBackButton();
    }
  }
  if (_popupTime <= 0) return;
  _popupTime -= 4 * time().deltaTime;
  // The frame that finishes the timer sets exactly 1, whatever the overshoot, so no object is left
  // slightly off its full size.
  const float s = _popupTime > 0 ? PopScale(1 - _popupTime) : 1;
  for (const auto& ref : popupScale)
    if (engine::Object* o = ref.get()) o->transform().SetLocalScale({s, s, s});
}

void BaseMenu::ResetPopupScale() {
  _popupTime = popup ? 1.0f : 0.0f;
  const float s = popup ? 0.0f : 1.0f;
  for (const auto& ref : popupScale)
    if (engine::Object* o = ref.get()) o->transform().SetLocalScale({s, s, s});
}

void BaseMenu::Open() {
  if (!popup) CloseOpened();
  ResetPopupScale();
  SetActive(true);
  ClickButton();
}

void BaseMenu::OpenWithBack(BaseMenu* back) {
  _backMenu = back;
  ResetPopupScale();
  SetActive(true);
  ClickButton();
}

void BaseMenu::ClickBackButton() {
  const bool acts =
      popup ? activePopupMenu() == this : activePopupMenu() == nullptr && activeMenu() == this;
  if (!acts) return;
  SetActive(false);
  if (BaseMenu* back = _backMenu.get()) {
    // Cleared before the other menu is shown, so the return target is used once and a later close
    // falls back to `backMenu`.
    _backMenu.reset();
    back->SetActive(true);
  } else if (BaseMenu* fallback = backMenu.get()) {
    fallback->SetActive(true);
  }
  ClickButton();
}

void BaseMenu::ClickButton() {
  MenuController::Click();
}

void BaseMenu::SetActive(bool value) {
  object().SetActive(value);
  engine::Ref<BaseMenu>& record = popup ? _activePopupMenu : _activeMenu;
  if (!value) {
    // Hiding a menu that is not the recorded one leaves the record of the visible menu intact.
    if (record.get() == this) record.reset();
    return;
  }
  if (BaseMenu* other = record.get(); other && other != this) {
    other->SetActive(false);
    record.reset();
  }
  record = this;
}

void BaseMenu::CloseOpened() {
  if (BaseMenu* menu = _activeMenu.get()) menu->SetActive(false);
  if (BaseMenu* menu = _activePopupMenu.get()) menu->SetActive(false);
}
