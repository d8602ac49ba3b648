// The jump rules between nodes and what the analysis makes of a few small fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/const.h"
#include "battle/node.h"
#include "battle/shelf.h"

namespace {

struct RuleCase {
  int fromX, fromY;  // where the walker stands (nextNode)
  int toX, toY;      // where it would move (currentNode)
  bool sameShelf;
  bool left, right;  // CanMoveFromNextNode, CanMoveFromNextNodeReverse
};

class ShelfGraph : public testing::Test {
 protected:
  void SetUp() override {
    CONST::CELL_SIZE = {0.948148f, 0.8f};
    Shelf::Clear();
    Node::Clear();
  }
  static void AddShelf(int x, int y, int width) { Shelf::Add(Shelf::Create(x, y, width)); }
  static std::shared_ptr<Node> At(int x, int y) {
    for (const auto& node : Node::all)
      if (node->x == x && node->y == y) return node;
    return nullptr;
  }
  static std::string Cells(const std::vector<std::shared_ptr<Node>>& nodes) {
    std::string text;
    for (const auto& node : nodes)
      text += (text.empty() ? "" : " ") + std::to_string(node->x) + "," + std::to_string(node->y);
    return text;
  }
};

}  // namespace

TEST(ShelfJumpRules, ClimbAtMostTwoRowsAndSkipAColumnBetweenShelves) {
  const RuleCase cases[] = {
      // Along one shelf: one column, same row, either way.
      {5, 4, 4, 4, true, true, false},
      {4, 4, 5, 4, true, false, true},
      {6, 4, 4, 4, true, false, false},
      // Level jumps between shelves skip at least one column.
      {5, 4, 4, 4, false, false, false},
      {6, 4, 4, 4, false, true, false},
      {7, 4, 4, 4, false, true, false},
      {8, 4, 4, 4, false, false, false},
      // Climbing (the walker's row is below the target's) and dropping.
      {5, 6, 4, 4, false, true, false},   // up 2, one column
      {6, 6, 4, 4, false, true, false},   // up 2, two
      {7, 6, 4, 4, false, false, false},  // up 2, three
      {5, 5, 4, 4, false, true, false},   // up 1, one
      {7, 5, 4, 4, false, true, false},   // up 1, three
      {8, 5, 4, 4, false, false, false},  // up 1, four
      {5, 3, 4, 4, false, false, false},  // drop 1, one
      {7, 3, 4, 4, false, true, false},   // drop 1, three
      {6, 2, 4, 4, false, true, false},   // drop 2, two
      {7, 2, 4, 4, false, false, false},  // drop 2, three
      {5, 7, 4, 4, false, false, false},  // up 3
      // Leftward jumps land in columns 1 to 10 only.
      {13, 4, 11, 4, false, false, false},
      {3, 4, 1, 4, false, true, false},
      {2, 4, 0, 4, false, false, false},
      // Rightward jumps land in column 3 or higher.
      {0, 4, 2, 4, false, false, false},
      {0, 4, 3, 4, false, false, true},
      {1, 6, 3, 4, false, false, true},  // up 2, two columns right
      // From column 12 only the walk one column left on the same row.
      {12, 4, 11, 4, false, true, false},
      {12, 4, 10, 4, false, false, false},
      {12, 5, 11, 4, false, false, false},
  };
  auto shelfA = std::make_shared<Shelf>(0, 0, 1);
  auto shelfB = std::make_shared<Shelf>(0, 0, 1);
  for (const RuleCase& c : cases) {
    const Node from(c.fromX, c.fromY, shelfA);
    const Node to(c.toX, c.toY, c.sameShelf ? shelfA : shelfB);
    const std::string where = from.ToString() + " -> " + to.ToString();
    EXPECT_EQ(c.left, Node::CanMoveFromNextNode(to, from)) << where;
    EXPECT_EQ(c.right, Node::CanMoveFromNextNodeReverse(to, from)) << where;
  }
}

TEST_F(ShelfGraph, OneShelfEndsWithTheSeededAndEdgeShelvesAroundIt) {
  AddShelf(4, 3, 5);
  Node::Analyze();
  std::vector<std::string> shelves;
  for (const auto& shelf : Shelf::all) shelves.push_back(shelf->ToString());
  EXPECT_EQ((std::vector<std::string>{
                "Shelf(x = 2, y = 4, width = 1)", "Shelf(x = 2, y = 6, width = 1)",
                "Shelf(x = 11, y = 2, width = 2)", "Shelf(x = 11, y = 4, width = 2)",
                "Shelf(x = 11, y = 6, width = 2)", "Shelf(x = 4, y = 3, width = 5)",
                "Shelf(x = -1, y = 4, width = 4)", "Shelf(x = -1, y = 6, width = 4)"}),
            shelves);
  const char* slots[] = {"12,2", "12,4", "12,6", "-1,4", "-1,6"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slots[i], Cells({Node::startNodes[i]})) << i;
  const char* exits[] = {"2,4", "2,6", "1,2", "11,4"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(exits[i], Cells({Node::endNodes[i]})) << i;
  EXPECT_EQ(Node::endNodes[3], At(11, 4));
}

TEST_F(ShelfGraph, ALevelWithoutShelvesStillHasItsEntriesAndExits) {
  Node::Analyze();
  EXPECT_EQ(7u, Shelf::all.size());  // five seeded, two edge shelves
  EXPECT_EQ(17u, Node::all.size());
  for (const auto& node : Node::all) EXPECT_NE(nullptr, node->shelf) << node->ToString();
  const char* starts[] = {"12,2", "12,4", "12,6", "-1,4", "-1,6"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(starts[i], Cells({Node::startNodes[i]})) << i;
  const char* exits[] = {"2,4", "2,6", "1,2", "11,4"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(exits[i], Cells({Node::endNodes[i]})) << i;
  // The upper exit stands on a one-cell shelf of its own, which is not in the level's list,
  // so drops find nothing new there.
  ASSERT_NE(nullptr, Node::endNodes[2]->shelf);
  EXPECT_EQ("Shelf(x = 1, y = 2, width = 1)", Node::endNodes[2]->shelf->ToString());
  for (const auto& shelf : Shelf::all) EXPECT_NE(Node::endNodes[2]->shelf, shelf);
  // Without level shelves nothing leads from the entries to the exits; the only link joins
  // exit 0 to the upper exit, two rows up and one column left.
  for (const auto& node : Node::all) {
    for (int e = 0; e < 4; ++e) {
      const bool link = node == Node::endNodes[0] && e == 2;
      EXPECT_EQ(link ? "1,2" : "", Cells(node->shelfNodes[e])) << node->ToString() << " list " << e;
    }
  }
}

TEST_F(ShelfGraph, TouchingShelvesAreJoinedOnlyByJumpsOverAColumn) {
  AddShelf(3, 4, 3);
  AddShelf(6, 4, 3);
  Node::Analyze();
  // From the right shelf's first cell the walker jumps two columns to the left shelf.
  for (int e = 0; e < 3; ++e) EXPECT_EQ("4,4", Cells(At(6, 4)->shelfNodes[e])) << e;
  EXPECT_EQ("5,4 6,4", Cells(At(7, 4)->shelfNodes[0]));
  // Going right, the left shelf's last cell jumps two columns too, and walks no further.
  EXPECT_EQ("7,4", Cells(At(5, 4)->shelfNodes[Node::REVERSE]));
  EXPECT_EQ("6,4 5,4", Cells(At(4, 4)->shelfNodes[Node::REVERSE]));
}

TEST_F(ShelfGraph, TheEntriesOnlyWalkOneColumnIn) {
  AddShelf(3, 4, 9);  // columns 3 to 11 on the middle entry's row, reaching exit 0
  AddShelf(9, 3, 3);  // columns 9 to 11, one row below the upper entry
  Node::Analyze();
  // Not the jump to (10, 3) that the table would allow from another column.
  EXPECT_EQ("11,2", Cells(Node::startNodes[0]->shelfNodes[0]));
  // The entry shelf's own cell and the level shelf's cell in column 11.
  EXPECT_EQ("11,4 11,4", Cells(Node::startNodes[1]->shelfNodes[0]));
  EXPECT_NE(Node::startNodes[1]->shelfNodes[0][0]->shelf,
            Node::startNodes[1]->shelfNodes[0][1]->shelf);
}

TEST_F(ShelfGraph, NodesKeptFromAnOldLevelOfferNoMove) {
  AddShelf(3, 4, 3);
  Node::Analyze();
  std::shared_ptr<Node> kept = At(4, 4);
  ASSERT_FALSE(kept->shelfNodes[0].empty());
  Shelf::Clear();
  Node::Clear();
  EXPECT_TRUE(Node::all.empty());
  for (const auto& list : kept->shelfNodes) EXPECT_TRUE(list.empty());
  EXPECT_NE(nullptr, kept->shelf);
}
