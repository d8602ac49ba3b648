// One decoration of a level (section SHELF_STUFF): the name of the decoration template, its
// fractional grid position, its size factor and whether it is mirrored. The line form is
// "name x y scale flip", e.g. "bush_02 2.5 1 1 False"; a name cannot hold a blank.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "battle/level_line.h"

class ShelfStuff {
 public:
  float x = 0;       // grid column, fractional
  float y = 0;       // grid row, fractional
  std::string name;  // a decoration without a name is not written back
  float scale = 1;
  bool flip = false;  // mirrored horizontally

  ShelfStuff() = default;
  ShelfStuff(float x_, float y_, std::string name_, float scale_, bool flip_)
      : x(x_), y(y_), name(std::move(name_)), scale(scale_), flip(flip_) {}

  // Reads a level line; missing fields keep their defaults. The flip field is "True" or "False"
  // in any letter case; other text is an error.
  static LineResult<ShelfStuff> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const ShelfStuff&) const = default;
};
