#include "battle/shelf.h"

#include "battle/node.h"
#include "battle/path_class.h"

namespace {

std::shared_ptr<Node> AddNode(int x, int y, const std::shared_ptr<Shelf>& shelf) {
  return Node::Add(std::make_shared<Node>(x, y, shelf));
}

// An invisible entry shelf of two cells at the right edge; its outer node is the entry.
void SeedEntry(int row, int slot) {
  auto shelf = Shelf::all.emplace_back(Shelf::Create(11, row, 2, false));
  AddNode(11, row, shelf);
  Node::startNodes[slot] = AddNode(12, row, shelf);
}

}  // namespace

Shelf::Shelf(int x, int y, int width)
    : x(x),
      y(y),
      width(width),
      _collider({PathClass::XToCellLeftX(x), PathClass::YToCellBottomY(y)},
                {PathClass::XToCellLeftX(x + width), PathClass::YToCellBottomY(y)}) {}

std::shared_ptr<Shelf> Shelf::Create(int x, int y, int width, bool mustGenerateNodes) {
  auto shelf = std::make_shared<Shelf>(x, y, width);
  if (mustGenerateNodes)
    for (int column = x; column < x + width; ++column) AddNode(column, y, shelf);
  return shelf;
}

std::string Shelf::ToString() const {
  return "Shelf(x = " + std::to_string(x) + ", y = " + std::to_string(y) +
         ", width = " + std::to_string(width) + ")";
}

Orvex::IntersectResult Shelf::IsCollision(const Orvex::Circle& circle) const {
  // A shelf of no width has no surface to land on.
  if (width <= 0 || circle.center().y < _collider.center().y)
    return Orvex::IntersectResult::noExist;
  return Orvex::CollisionClass::GetIntersect(circle, _collider);
}

Orvex::IntersectResult Shelf::IsCollision(const Orvex::Segment& segment) const {
  return Orvex::CollisionClass::GetIntersect(segment, _collider);
}

std::shared_ptr<Shelf> Shelf::Add(std::shared_ptr<Shelf> shelf) {
  SeedFixed();
  all.push_back(shelf);
  return shelf;
}

void Shelf::Clear() {
  all.clear();
  seeded_ = false;
}

void Shelf::SeedFixed() {
  if (seeded_) return;
  seeded_ = true;
  // The two lower exits stand on one-cell shelves of the list.
  for (int slot = 0; slot < 2; ++slot) {
    const int row = slot == 0 ? 4 : 6;
    auto shelf = all.emplace_back(Create(2, row, 1, false));
    Node::endNodes[slot] = AddNode(2, row, shelf);
  }
  // The upper exit gets a one-cell shelf too, so that every node stands on one; it stays out
  // of the list, so drops and bombs find nothing new at that cell.
  Node::endNodes[2] = AddNode(1, 2, Create(1, 2, 1, false));
  SeedEntry(2, 0);
  SeedEntry(4, 1);
  SeedEntry(6, 2);
}
