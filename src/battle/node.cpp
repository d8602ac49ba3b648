/*
 * Builds the graph of moves between shelf cells. `Analyze` works backwards from the exits: with
 * the nodes sorted by column, it takes each node that already leads to an exit and enters it as a
 * destination in the lists of nodes that can reach it, first for the three left exits, then
 * mirrored for the reverse one. The static list `all` must hold the level's nodes by then.
 */
#include "battle/node.h"

#include <algorithm>

#include "battle/shelf.h"

namespace {

// Columns a jump between shelves may cover, by rows climbed (negative: dropped).
bool JumpAllowed(int up, int dx) {
  switch (up) {
    case 2:
    case -2:
      return dx == 1 || dx == 2;
    case 1:
      return dx >= 1 && dx <= 3;
    case 0:
    case -1:
      return dx == 2 || dx == 3;
    default:
      return false;
  }
}

bool Contains(const std::vector<const Shelf*>& shelves, const Shelf* shelf) {
  return std::find(shelves.begin(), shelves.end(), shelf) != shelves.end();
}

// Gives `destination` to `from`'s list, replacing any destination on the same shelf.
void Link(Node& from, int list, const std::shared_ptr<Node>& destination) {
  auto& nodes = from.shelfNodes[list];
  // `Analyze` offers the cells of a shelf in an order that comes ever nearer to the walker, so the
  // replacement leaves the nearest cell of that shelf in the list.
  std::erase_if(nodes,
                [&](const std::shared_ptr<Node>& n) { return n->shelf == destination->shelf; });
  nodes.push_back(destination);
}

bool IsAt(const Node& node, int x, int y) {
  return node.x == x && node.y == y;
}

}  // namespace

NodeList::~NodeList() {
  Drop();
}

void NodeList::Drop() {
  // Nodes that list each other in a cycle would keep each other alive through their shared
  // pointers, so the lists are emptied while the nodes can still be reached from here.
  for (const auto& node : *this)
    if (node)
      for (auto& list : node->shelfNodes) list.clear();
  clear();
}

Node::Node(int x, int y, std::shared_ptr<Shelf> shelf) : x(x), y(y), shelf(std::move(shelf)) {}

std::string Node::ToString() const {
  return "Node(x = " + std::to_string(x) + ", y = " + std::to_string(y) + ")";
}

std::shared_ptr<Node> Node::Add(std::shared_ptr<Node> node) {
  all.push_back(node);
  return node;
}

void Node::Sort() {
  std::stable_sort(all.begin(), all.end(),
                   [](const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) {
                     return CompareNode()(*a, *b) < 0;
                   });
}

bool Node::CanMoveFromNextNode(const Node& currentNode, const Node& nextNode) {
  // From column 12 a walker can only step straight left, even onto another shelf.
  if (currentNode.shelf == nextNode.shelf || nextNode.x == 12)
    return nextNode.y == currentNode.y && currentNode.x == nextNode.x - 1;
  if (currentNode.x < 1 || currentNode.x > 10) return false;
  // Rows grow downwards and the walker stands on `nextNode`, so the first difference is the climb:
  // from (7, 6) to (5, 4) it is 2 rows over 2 columns, which is allowed.
  return JumpAllowed(nextNode.y - currentNode.y, nextNode.x - currentNode.x);
}

bool Node::CanMoveFromNextNodeReverse(const Node& currentNode, const Node& nextNode) {
  if (currentNode.shelf == nextNode.shelf)
    return nextNode.y == currentNode.y && currentNode.x == nextNode.x + 1;
  if (currentNode.x < 3) return false;
  return JumpAllowed(nextNode.y - currentNode.y, currentNode.x - nextNode.x);
}

void Node::Analyze() {
  // A level without shelves still gets its entries and exits.
  Shelf::SeedFixed();

  // Leftward lists. Only nodes of lower columns can be reached from a node, so a node's lists
  // are complete when it is taken.
  Sort();
  for (std::size_t c = 0; c < all.size(); ++c) {
    const std::shared_ptr<Node>& current = all[c];
    bool leads[END_COUNT];
    // A node that is neither exit e nor has a move towards it is a dead end for e and is not
    // offered as a destination.
    for (int e = 0; e < END_COUNT; ++e)
      leads[e] = current == endNodes[e] || !current->shelfNodes[e].empty();
    std::vector<const Shelf*> seen[END_COUNT];
    for (std::size_t n = c + 1; n < all.size(); ++n) {
      Node& next = *all[n];
      if (!CanMoveFromNextNode(*current, next)) continue;
      for (int e = 0; e < END_COUNT; ++e) {
        // Within one shelf only the first cell met, the one nearest to `current`, gets the link.
        if (!leads[e] || Contains(seen[e], next.shelf.get())) continue;
        Link(next, e, current);
        seen[e].push_back(next.shelf.get());
      }
    }
  }

  // The left-edge shelves, where the rightward walkers enter.
  Shelf::Add(Shelf::Create(-1, 4, 4));
  Shelf::Add(Shelf::Create(-1, 6, 4));
  // The pass below relies on column order, which nodes appended at the left edge would break.
  Sort();

  // Rightward list, mirrored.
  for (std::size_t c = all.size(); c-- > 0;) {
    const std::shared_ptr<Node>& current = all[c];
    if (current == endNodes[0] || current == endNodes[1] || current == endNodes[2]) continue;
    if (IsAt(*current, 11, 4)) endNodes[REVERSE] = current;
    if (IsAt(*current, -1, 4)) startNodes[3] = current;
    if (IsAt(*current, -1, 6)) startNodes[4] = current;
    // The entry slots are set before this test, so they are filled even when no move leads on from
    // the entry.
    if (!IsAt(*current, 11, 4) && current->shelfNodes[REVERSE].empty()) continue;
    std::vector<const Shelf*> seen;
    for (std::size_t n = c; n-- > 0;) {
      Node& next = *all[n];
      if (!CanMoveFromNextNodeReverse(*current, next) || Contains(seen, next.shelf.get())) continue;
      Link(next, REVERSE, current);
      seen.push_back(next.shelf.get());
    }
  }
}

void Node::Clear() {
  all.Drop();
}
