// The look of the battle screen: a canvas over the battlefield, drawn from the state of
// `GameMenu` each frame. At the top left the score; at the top centre the level's bar (the
// remaining bar that empties towards the level's icon, or the progress bar that fills from
// the far end) with a flag for each wave where the front will meet it, and the round icon of
// the level's boss or kind at its end; under it the carrot marks of a carrot level; at the
// top right the pause button.
//
// Sizes are canvas units of a canvas 1280 units high (the canvas scaler), so the screen keeps
// its proportions and its text stays sharp at any window size. Only the buttons take presses;
// everything else lets them through to the battlefield.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class Slider;
class Text;
class UiPolygon;
}  // namespace engine

class ButtonOnlyLeft;
class GameMenu;

class GameMenuView : public engine::Component {
 public:
  // The emblems of the level icon.
  enum class Emblem : int { None = 0, Boss = 1, Boxes = 2, Flag = 3 };

  // Builds the view on a new canvas under the menu's object.
  static GameMenuView& Build(GameMenu& menu);
  // The emblem of an icon index of `GameMenu::IconFor`.
  static Emblem EmblemFor(int icon);
  // Where the bar goes on a canvas `canvasWidth` units wide: its middle's offset from the
  // canvas's middle and its width. It is 980 units wide in the middle when there is room, and
  // narrower or moved over on narrow screens, never under the score or the pause button.
  struct BarSpan {
    float offset;
    float width;
  };
  static BarSpan BarSpanFor(float canvasWidth);
  // The field's size in canvas units on a canvas of that size, for a view `viewHeight` world
  // units high and a field `fieldRatio` times as wide as its 6.4 units: the whole canvas on a
  // screen of the field's shape, less the bands on any other.
  struct FieldSize {
    float width;
    float height;
  };
  static FieldSize FieldSizeFor(float canvasWidth, float canvasHeight, float viewHeight,
                                float fieldRatio);

  engine::Ref<GameMenu> menu;
  engine::Ref<engine::Canvas> canvas;
  // The part of the canvas over the field; the HUD's parts are placed in it.
  engine::Ref<engine::Object> field;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Object> progress;
  std::array<engine::Ref<engine::Slider>, 2> sliders;
  engine::Ref<engine::Object> waveRow;
  std::vector<engine::Ref<engine::Object>> waveMarks;
  engine::Ref<engine::Object> icon;
  std::array<engine::Ref<engine::Object>, 4> emblems;
  engine::Ref<engine::Object> carrotRow;
  std::vector<engine::Ref<engine::Object>> carrotMarks;
  engine::Ref<ButtonOnlyLeft> pauseButton;

  void OnActivate() override;
  void LateTick() override;
  // Brings every part in line with the menu's state.
  void Refresh();

 private:
  // A child found by name under a part, kept while nothing below that part changes.
  struct Found {
    engine::Ref<engine::Object> under;
    std::uint64_t version = 0;
    engine::Ref<engine::Object> child;
  };
  static engine::Object* Find(engine::Object& under, const char* name, Found& found);

  void Layout();
  void RefreshWaves();
  void RefreshCarrots();
  std::vector<float> shownWaves_;
  std::vector<Found> pennants_;
  // For each carrot mark: its check, and the check's two pictures.
  std::vector<std::array<Found, 3>> carrotParts_;
};
