// One shelf of a level (section SHELF_POSITIONS): its leftmost grid column, its row and its width
// in cells. The line form is "x y width", e.g. "4 3 5"; the grid and shelves build on it.
#pragma once

#include <string>
#include <string_view>

#include "battle/level_line.h"

class ShelfPosition {
 public:
  int x = 0;
  int y = 0;
  int width = 0;  // a shelf of width 0 is not written back

  ShelfPosition() = default;
  ShelfPosition(int x_, int y_, int width_) : x(x_), y(y_), width(width_) {}

  // Reads a level line; missing fields keep their defaults.
  static LineResult<ShelfPosition> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const ShelfPosition&) const = default;
};
