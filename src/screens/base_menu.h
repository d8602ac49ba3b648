// The base of every screen and popup of the game. The first menu made in the process measures
// the screen once (`Init`): how many world units one pixel spans, and the battlefield's grid
// metrics in `CONST` (cell size, cell radius, character scale, steepest aiming angle), which
// the battle reads from then on.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class BaseMenu : public engine::Component {
 public:
  // Runs the one-time measurement; every menu's creation passes through here.
  void OnCreate() override;

  // The one-time screen measurement: the first call measures the screen (engine::Screen) and
  // writes the grid metrics into CONST; later calls do nothing, whatever the screen does.
  static void Init();

  // Screen size in pixels, landscape: x is the longer side.
  static inline engine::Vec2 _dimentions{0, 0};
  // _dimentions.x / _dimentions.y.
  static inline float ratio = 0;
  // World units per screen pixel: the shorter side of the screen spans 6.4 world units.
  static inline float pixelSize = 0;
  static inline bool _inited = false;
};
