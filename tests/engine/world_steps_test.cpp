// The world's walk over the components that have steps to run: classes without a step are
// skipped, switched-off components are left out and come back, delayed calls keep the order
// of creation, the per-type lists follow what is made and destroyed, and an object's tree
// version follows changes below it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

using engine::Component;
using engine::Object;
using engine::World;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> steps;

class Ticker : public Component {
 public:
  explicit Ticker(std::string name) : name(std::move(name)) {}
  void Tick() override { steps.push_back(name); }
  std::string name;
};

// Has none of the steps: the world stops calling its base's empty ones.
class Still : public Component {};

class WorldStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { steps.clear(); }
  void TearDown() override { steps.clear(); }
  engine::TestHost host;
  World& world = host.world();
};

TEST_F(WorldStepsTest, TicksFollowCreationOrderAndActivation) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  a.AddComponent<Ticker>("a");
  for (int i = 0; i < 100; ++i) b.AddComponent<Still>();
  b.AddComponent<Ticker>("b");
  host.RunFrames(2);
  EXPECT_THAT(steps, ElementsAre("a", "b", "a", "b"));

  steps.clear();
  a.SetActive(false);
  host.RunFrames(1);
  EXPECT_THAT(steps, ElementsAre("b"));

  steps.clear();
  a.SetActive(true);
  b.GetComponent<Ticker>()->SetEnabled(false);
  host.RunFrames(1);
  EXPECT_THAT(steps, ElementsAre("a"));
}

TEST_F(WorldStepsTest, DelayedCallsRunInCreationOrderAfterManyRemovals) {
  Object& keep = world.CreateObject("keep");
  Ticker& first = keep.AddComponent<Ticker>("first");
  // Enough objects go to free them in a batch: the places of the others move down.
  for (int i = 0; i < 200; ++i) world.Destroy(world.CreateObject("gone"));
  Ticker& second = keep.AddComponent<Ticker>("second");
  host.RunFrames(1);
  steps.clear();
  second.Invoke(0, [] { steps.push_back("second call"); });
  first.Invoke(0, [] { steps.push_back("first call"); });
  host.RunFrames(1);
  EXPECT_THAT(steps, ElementsAre("first", "second", "first call", "second call"));
}

TEST_F(WorldStepsTest, FindAllSeesLaterComponentsAndNotDestroyedOnes) {
  Object& a = world.CreateObject("a");
  a.AddComponent<Ticker>("a");
  EXPECT_EQ(world.FindAll<Ticker>().size(), 1u);
  Object& b = world.CreateObject("b");
  Ticker& later = b.AddComponent<Ticker>("b");
  ASSERT_EQ(world.FindAll<Ticker>().size(), 2u);
  EXPECT_EQ(world.FindAll<Ticker>()[1], &later);
  b.SetActive(false);
  EXPECT_EQ(world.FindAll<Ticker>().size(), 1u);
  EXPECT_EQ(world.FindAll<Ticker>(true).size(), 2u);
  world.Destroy(a);
  host.RunFrames(1);
  EXPECT_TRUE(world.FindAll<Ticker>().empty());
  EXPECT_EQ(world.FindAll<Ticker>(true).size(), 1u);
}

TEST_F(WorldStepsTest, TreeVersionChangesWithWhatLiesBelow) {
  Object& root = world.CreateObject("root");
  Object& child = world.CreateObject("child", &root);
  Object& leaf = world.CreateObject("leaf", &child);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool changes;
  };
  const Change changes[] = {
      {"a move",
       [&] {
         leaf.transform().SetLocalPosition({1, 2, 0});
       },
       false},
      {"a rename below", [&] { leaf.SetName("hand"); }, true},
      {"a new child below", [&] { world.CreateObject("extra", &child); }, true},
      {"a reorder", [&] { leaf.SetAsFirstSibling(); }, true},
      {"a move out", [&] { leaf.SetParent(nullptr); }, true},
      {"a removal", [&] { world.DestroyImmediate(child); }, true},
  };
  for (const Change& c : changes) {
    const std::uint64_t before = root.treeVersion();
    c.make();
    EXPECT_EQ(root.treeVersion() != before, c.changes) << c.what;
  }
}

}  // namespace
