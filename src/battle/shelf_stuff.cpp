/*
 * Converts a decoration to and from its level line. Reading takes the name as it stands, then the
 * other fields in order, and the first that fails returns its error instead of a decoration.
 */
#include "battle/shelf_stuff.h"

#include "engine/math/number.h"

LineResult<ShelfStuff> ShelfStuff::FromLine(std::string_view data) {
  LevelLine line(data);
  ShelfStuff stuff;
  stuff.name = std::string(line.Field(1));
  if (auto error = line.ReadFloat(2, "x", stuff.x)) return *error;
  if (auto error = line.ReadFloat(3, "y", stuff.y)) return *error;
  if (auto error = line.ReadFloat(4, "scale", stuff.scale)) return *error;
  if (auto error = line.ReadBool(5, "flip", stuff.flip)) return *error;
  return stuff;
}

std::string ShelfStuff::ToString() const {
  return name + " " + engine::FormatFloat(x) + " " + engine::FormatFloat(y) + " " +
         engine::FormatFloat(scale) + " " + (flip ? "True" : "False");
}
