// A platform of the battlefield: `width` cells from column `x` on row `y`. Walkers move along
// its cells (one `Node` each), drops land on it and the pumpkin jumps onto it. Its surface is
// the floor of its row, a segment from the left edge of its first cell to the right edge of
// its last; it is solid from above only.
//
// `all` holds the current level's shelves. The first `Add` after `Clear` seeds the fixed,
// invisible shelves and nodes of the entries on the right edge and the exits on the left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/orvex_collision.h"

class Shelf {
 public:
  // The three numbers and the surface; no nodes (see Create).
  Shelf(int x, int y, int width);

  // A shelf and, when `mustGenerateNodes` is set, one node per cell added to the level's node
  // list in column order.
  static std::shared_ptr<Shelf> Create(int x, int y, int width, bool mustGenerateNodes = true);

  // "Shelf(x = 4, y = 3, width = 5)".
  std::string ToString() const;

  // No contact while the circle's centre is below the surface (or the shelf has no width);
  // otherwise the circle against the surface.
  Orvex::IntersectResult IsCollision(const Orvex::Circle& circle) const;
  // The segment against the surface; the contact lies on the given segment.
  Orvex::IntersectResult IsCollision(const Orvex::Segment& segment) const;

  // Appends a shelf to the level's list (seeding the fixed shelves first when the list was
  // cleared) and returns it.
  static std::shared_ptr<Shelf> Add(std::shared_ptr<Shelf> shelf);
  // Drops the level's list, so that the next Add seeds again.
  static void Clear();
  // Seeds the fixed entry and exit shelves and their nodes, unless already seeded since the
  // last Clear.
  static void SeedFixed();

  int x;
  int y;
  int width;
  Orvex::Segment _collider;

  // Every shelf of the current level, the fixed ones first.
  static inline std::vector<std::shared_ptr<Shelf>> all;

 private:
  static inline bool seeded_ = false;
};
