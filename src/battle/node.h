// A cell of a shelf on which a walker can stand, and the jump graph over all of them.
//
// Walkers enter at the right edge (startNodes 0 to 2), walk along shelves, jump between them
// and leave at one of three exits on the left (endNodes 0 to 2); a few walk the other way,
// from the left edge (startNodes 3 and 4) to the reverse exit on the right (endNodes 3).
// `Analyze` gives every node, per exit, the nodes a walker there may move to next; walkers
// only ever choose among these lists.
//
// Nodes are shared: the level's list owns them, and a walker keeps the node it stands on. The
// move lists point both ways between nodes, so dropping a level's list (`Clear`) first empties
// every node's move lists: a node kept from an old level offers no move.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class Shelf;
class Node;

// The level's node list; dropping it empties the move lists of the nodes it holds.
class NodeList : public std::vector<std::shared_ptr<Node>> {
 public:
  NodeList() = default;
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;
  ~NodeList();
  // Empties every node's move lists, then the list itself.
  void Drop();
};

class Node {
 public:
  // Exits 0 to 2 walk left; list 3 walks right to the reverse exit.
  static constexpr int START_COUNT = 3;
  static constexpr int END_COUNT = 3;
  static constexpr int REVERSE = 3;

  Node(int x, int y, std::shared_ptr<Shelf> shelf);

  // "Node(x = 4, y = 3)".
  std::string ToString() const;

  int x;
  int y;
  std::shared_ptr<Shelf> shelf;
  bool isBusy = false;
  // Lists 0, 1, 2: the nodes a walker here may move to on its way left to exit 0, 1, 2;
  // list 3: those on its way right to the reverse exit.
  std::array<std::vector<std::shared_ptr<Node>>, 4> shelfNodes;

  // 0 to 2: the right-edge entries (12, 2), (12, 4), (12, 6); 3 and 4: the left-edge entries
  // (-1, 4) and (-1, 6). Kept until overwritten by the next level.
  static inline std::array<std::shared_ptr<Node>, 5> startNodes;
  // 0 to 2: the exits (2, 4), (2, 6), (1, 2); 3: the reverse exit (11, 4).
  static inline std::array<std::shared_ptr<Node>, 4> endNodes;
  // Every node of the current level.
  static inline NodeList all;

  // Orders two nodes by column.
  struct CompareNode {
    int operator()(const Node& a, const Node& b) const { return a.x - b.x; }
  };

  // Appends a node to the level's list and returns it.
  static std::shared_ptr<Node> Add(std::shared_ptr<Node> node);
  // Sorts the list by column; nodes of one column keep the order in which they were added.
  static void Sort();
  // Whether a walker on `nextNode` may move left to `currentNode`.
  static bool CanMoveFromNextNode(const Node& currentNode, const Node& nextNode);
  // Whether a walker on `nextNode` may move right to `currentNode`.
  static bool CanMoveFromNextNodeReverse(const Node& currentNode, const Node& nextNode);
  // Fills every node's move lists and the slots startNodes 3, 4 and endNodes 3, and adds the
  // two edge shelves on the left. Run once per level, after the level's shelves are built.
  static void Analyze();
  // Drops the level's list. The start and end slots stay until the next level overwrites them.
  static void Clear();
};
