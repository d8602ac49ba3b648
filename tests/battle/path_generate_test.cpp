// Building a level's shelves, decorations and jump graph in a headless battle scene.
#include <gtest/gtest.h>

#include <cmath>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "battle/game_level.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/shelf.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/log.h"
#include "engine/render/renderable.h"
#include "screens/base_menu.h"

namespace {

// Returns an empty string when the file cannot be opened. The level reader refuses empty text, so
// a missing test file shows up as a failed parse.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Cell(const Node& node) {
  return std::to_string(node.x) + "," + std::to_string(node.y);
}

// Column, row and width: "3,4x3" covers columns 3 to 5 of row 4.
std::string ShelfText(const Shelf& shelf) {
  return std::to_string(shelf.x) + "," + std::to_string(shelf.y) + "x" +
         std::to_string(shelf.width);
}

// Every shelf, the special slots, then each node in list order: its cell, its shelf, and its
// four move lists (exits 0, 1, 2 and the reverse exit).
std::string DumpGraph() {
  // An empty start or end slot is written as "-", so slots keep their positions. Lists are dumped
  // in their stored order and not sorted, which means that a change of order alone fails the
  // comparison.
  std::string out = "shelves:";
  for (const auto& shelf : Shelf::all) out += " " + ShelfText(*shelf);
  out += "\nstart:";
  for (const auto& node : Node::startNodes) out += " " + (node ? Cell(*node) : "-");
  out += "\nend:";
  for (const auto& node : Node::endNodes) out += " " + (node ? Cell(*node) : "-");
  out += "\n";
  for (const auto& node : Node::all) {
    out += Cell(*node) + " on " + (node->shelf ? ShelfText(*node->shelf) : "none") + ":";
    for (const auto& list : node->shelfNodes) {
      std::string cells;
      for (const auto& next : list) cells += (cells.empty() ? "" : " ") + Cell(*next);
      out += " [" + cells + "]";
    }
    out += "\n";
  }
  return out;
}

// The graph of shelves_small.txt in the form DumpGraph writes. For example, "3,4 on 3,4x3: []
// [2,6] [1,2] [4,6 4,4]" has no move for exit 0, one each for exits 1 and 2, and two for the
// reverse exit. Two nodes can share a cell on different shelves, as 2,4 does, so a cell does not
// identify a node. The shelf 9,3x0 has no width and gets no nodes, and 1,2x1 carries a node
// without being in the shelf list.
constexpr const char* kSmallFieldGraph =
    R"(shelves: 2,4x1 2,6x1 11,2x2 11,4x2 11,6x2 3,4x3 6,4x3 5,2x2 4,6x2 9,3x0 -1,4x4 -1,6x4
start: 12,2 12,4 12,6 -1,4 -1,6
end: 2,4 2,6 1,2 11,4
-1,4 on -1,4x4: [] [] [] [0,4]
-1,6 on -1,6x4: [] [] [] [0,6]
0,4 on -1,4x4: [] [] [] [1,4]
0,6 on -1,6x4: [] [] [] [1,6]
1,2 on 1,2x1: [] [] [] [3,4]
1,4 on -1,4x4: [] [] [] [3,4 2,4]
1,6 on -1,6x4: [] [] [] [2,6]
2,4 on 2,4x1: [] [] [1,2] [4,6 4,4]
2,6 on 2,6x1: [] [] [] [4,6 3,4]
2,4 on -1,4x4: [] [] [] [4,6 4,4]
2,6 on -1,6x4: [] [] [] [4,6 3,4]
3,4 on 3,4x3: [] [2,6] [1,2] [4,6 4,4]
4,4 on 3,4x3: [2,4] [3,4] [2,4 3,4] [6,4 5,6 5,2 5,4]
4,6 on 4,6x2: [2,4] [2,6 3,4] [2,4 3,4] [5,6 5,4]
5,4 on 3,4x3: [4,4 4,6] [4,4 4,6] [4,4 4,6] [7,4 6,2]
5,2 on 5,2x2: [4,4] [4,4] [4,4] [6,2 6,4]
5,6 on 4,6x2: [4,4 4,6] [4,4 4,6] [4,4 4,6] [6,4]
6,4 on 6,4x3: [4,4 5,2 5,6] [4,4 5,2 5,6] [4,4 5,2 5,6] [7,4]
6,2 on 5,2x2: [5,4 5,2] [5,4 5,2] [5,4 5,2] [7,4]
7,4 on 6,4x3: [5,4 6,4 6,2] [5,4 6,4 6,2] [5,4 6,4 6,2] [8,4]
8,4 on 6,4x3: [7,4] [7,4] [7,4] [11,4]
11,2 on 11,2x2: [] [] [] []
11,4 on 11,4x2: [8,4] [8,4] [8,4] []
11,6 on 11,6x2: [] [] [] []
12,2 on 11,2x2: [] [] [] []
12,4 on 11,4x2: [11,4] [11,4] [11,4] []
12,6 on 11,6x2: [] [] [] []
)";

// The scale is captured by value because the function runs later, when the template is
// instantiated and the argument is gone.
engine::Template MeshTemplate(std::string name, engine::Vec3 scale = {1, 1, 1}) {
  return {std::move(name), [scale](engine::Object& root) {
            root.AddComponent<engine::MeshRenderer>();
            root.transform().SetLocalScale(scale);
          }};
}

// A headless battle scene with the path component and its templates, on a 1920 x 1080 screen.
class PathGenerate : public testing::Test {
 protected:
  void SetUp() override {
    BaseMenu::Init();
    engine::Object& holder = host_.world().CreateObject("Path");
    path_ = &holder.AddComponent<PathClass>();
    path_->shelfPrefab = MeshTemplate("shelf");
    // Two templates share the name "bush" with different scales, so a bush line must produce two
    // objects, in this order.
    path_->shelfStuff = {MeshTemplate("bush", {2, 2, 1}), MeshTemplate("rock"),
                         MeshTemplate("bush")};
  }
  // The shelves and nodes are static lists; the next test starts without them.
  void TearDown() override {
    // Runs while host_ still exists, since a fixture's members are destroyed after TearDown.
    PathClass::Clear();
    Shelf::Clear();
    Node::Clear();
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
  // parse it returns a default level, as std::get would throw.
  GameLevel ReadLevel(const std::string& name) {
    const std::string path = std::string(MF_TEST_DATA_DIR) + "/levels/" + name;
    auto read = GameLevel::Parse(ReadFile(path), path);
    EXPECT_TRUE(std::holds_alternative<GameLevel>(read)) << path;
    return std::holds_alternative<GameLevel>(read) ? std::get<GameLevel>(read) : GameLevel();
  }

  // Gives an empty list when there is no container, so callers can count objects without checking
  // for it.
  std::vector<engine::Object*> Built() const {
    engine::Object* container = PathClass::_container.get();
    return container ? container->children() : std::vector<engine::Object*>();
  }

  engine::TestHost host_;
  // Points into the world held by host_ and is not owned here.
  PathClass* path_ = nullptr;
};

}  // namespace

TEST_F(PathGenerate, SmallFieldMatchesItsGraph) {
  ASSERT_TRUE(PathClass::Generate(ReadLevel("shelves_small.txt")));
  EXPECT_EQ(kSmallFieldGraph, DumpGraph());
}

TEST_F(PathGenerate, PlacesShelfObjectsAndEveryMatchingDecoration) {
  ASSERT_TRUE(PathClass::Generate(ReadLevel("shelves_small.txt")));
  ASSERT_TRUE(PathClass::_container);
  EXPECT_EQ("Shelfs", PathClass::_container->name());
  EXPECT_EQ(&path_->object(), PathClass::_container->parent());
  const std::vector<engine::Object*> built = Built();
  // Five shelves (the one of no width too), two bushes per bush line, one rock, no "nothing".
  std::vector<std::string> names;
  // Children come in build order: shelves at 0 to 4, the first bush line at 5 and 6, the second at
  // 7 and 8, and the rock at 9. The indices used below rely on it.
  for (engine::Object* o : built) names.push_back(o->name());
  EXPECT_EQ((std::vector<std::string>{"shelf", "shelf", "shelf", "shelf", "shelf", "bush", "bush",
                                      "bush", "bush", "rock"}),
            names);

  const float cw = CONST::CELL_SIZE.x, ch = CONST::CELL_SIZE.y;
  // The first shelf, columns 3 to 5 of row 4: centred on column 4, below the walking surface.
  const engine::Transform& shelf = built[0]->transform();
  const engine::Vec3 at = shelf.position();
  EXPECT_NEAR(PathClass::XToCellCenterX(4), at.x, 1e-5f);
  EXPECT_NEAR(PathClass::YToCellBottomY(4) - 0.615f * ch, at.y, 1e-5f);
  EXPECT_NEAR(0.896f, at.z, 1e-6f);
  EXPECT_NEAR(3 * cw, shelf.localScale().x, 1e-5f);
  EXPECT_NEAR(0.8f * ch, shelf.localScale().y, 1e-5f);
  EXPECT_EQ(24u, built[0]->GetComponent<engine::MeshRenderer>()->mesh->vertices.size());
  // A shelf of width 0 still gets its object, but its mesh is empty.
  EXPECT_TRUE(built[4]->GetComponent<engine::MeshRenderer>()->mesh->vertices.empty());

  // The second bush line, flipped at half size, in front of the shelves of its row.
  const float s = CONST::CELL_RADIUS * 3.2f * 0.5f;
  // Objects 7 and 8 come from the same line; 7 uses the template scaled by 2, and 8 the plain one.
  const engine::Transform& bigBush = built[7]->transform();
  const engine::Transform& bush = built[8]->transform();
  EXPECT_NEAR(PathClass::XToCellCenterX(8), bush.position().x, 1e-5f);
  EXPECT_NEAR(PathClass::YToCellBottomY(5), bush.position().y, 1e-5f);
  // That is 0.8945, just under the shelf's 0.896; the smaller depth is the nearer one.
  EXPECT_NEAR(0.9f - 0.0055f, bush.position().z, 1e-6f);
  // The flip is a negative x scale; the height stays positive.
  EXPECT_NEAR(-s, bush.localScale().x, 1e-5f);
  EXPECT_NEAR(s, bush.localScale().y, 1e-5f);
  EXPECT_NEAR(-2 * s, bigBush.localScale().x, 1e-5f);  // the template's own scale is kept
  EXPECT_NEAR(1, bush.localScale().z, 1e-6f);
}

TEST_F(PathGenerate, ARestartReplacesThePreviousLevel) {
  const GameLevel level = ReadLevel("shelves_small.txt");
  ASSERT_TRUE(PathClass::Generate(level));
  // This reference does not keep the object alive; it turns false once the old container is
  // destroyed.
  engine::Ref<engine::Object> first = PathClass::_container;
  ASSERT_TRUE(PathClass::Generate(level));
  // Destruction takes effect when a frame runs, so the old container can be checked only after
  // this.
  host_.RunFrames(1);
  EXPECT_FALSE(first);
  // Ten objects and not twenty, and the same graph again: the second run must not add to the
  // static lists of the first.
  EXPECT_EQ(10u, Built().size());
  EXPECT_EQ(kSmallFieldGraph, DumpGraph());
}

// A default level skips the reader, which would refuse it for having no shelf. The seven fixed
// shelves belong to the field itself and get no scene objects.
TEST_F(PathGenerate, ALevelWithoutShelvesGetsTheFixedOnes) {
  ASSERT_TRUE(PathClass::Generate(GameLevel()));
  EXPECT_EQ(7u, Shelf::all.size());
  for (const auto& node : Node::all) EXPECT_NE(nullptr, node->shelf) << node->ToString();
  EXPECT_TRUE(Built().empty());
}

TEST_F(PathGenerate, ShelvesAndDecorationsOffTheGridAreLeftOut) {
  GameLevel level;
  // Built by hand, because the reader already refuses such values. In the third shelf, column plus
  // width is 2147483700, more than an int holds, so a bounds check that simply adds the two would
  // overflow.
  level.shelfPositions = {ShelfPosition(4, 4, 3), ShelfPosition(0, 4, 100000000),
                          ShelfPosition(2147483600, 4, 100), ShelfPosition(4, -2147483647, 1)};
  level.shelfStuffs = {ShelfStuff(NAN, 1, "bush", 1, false),
                       ShelfStuff(1, 1, "rock", INFINITY, false)};
  engine::LogCapture log;
  ASSERT_TRUE(PathClass::Generate(level));
  EXPECT_EQ(1u, Built().size());
  EXPECT_EQ(7u + 1, Shelf::all.size());
  // Three shelves and two decorations, with one message for each. What remains is one shelf object
  // and, with the seven fixed ones, eight shelves.
  EXPECT_EQ(5, log.Count("left out"));
}

// With no path component in the scene, Generate must answer false and leave the static lists
// empty, and Clear must cope with having nothing to clear.
TEST(PathGenerateWithoutBattle, AnswersNeutrally) {
  engine::TestHost host;
  // An earlier battle in this process may have left its field in the static lists.
  Shelf::Clear();
  Node::Clear();
  EXPECT_FALSE(PathClass::Generate(GameLevel()));
  EXPECT_TRUE(Shelf::all.empty());
  EXPECT_TRUE(Node::all.empty());
  PathClass::Clear();

  // Once the scene object is gone, the instance is gone too.
  engine::Object& holder = host.world().CreateObject("Path");
  holder.AddComponent<PathClass>();
  EXPECT_TRUE(PathClass::_this);
  host.world().Destroy(holder);
  // The instance reference is checked after a frame because Destroy does its work then.
  host.RunFrames(1);
  EXPECT_FALSE(PathClass::_this);
  EXPECT_FALSE(PathClass::Generate(GameLevel()));
}
