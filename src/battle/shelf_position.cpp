/*
 * Converts a shelf to and from its level line; reading takes the fields in order, and the first
 * that fails returns its error instead of a shelf.
 */
#include "battle/shelf_position.h"

LineResult<ShelfPosition> ShelfPosition::FromLine(std::string_view data) {
  LevelLine line(data);
  ShelfPosition shelf;
  if (auto error = line.ReadInt(1, "x", shelf.x)) return *error;
  if (auto error = line.ReadInt(2, "y", shelf.y)) return *error;
  if (auto error = line.ReadInt(3, "width", shelf.width)) return *error;
  return shelf;
}

std::string ShelfPosition::ToString() const {
  return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width);
}
