// Finding components by type: a remembered cast gives what a dynamic cast gives for every class
// (a derived one, a sibling, a second base, an unrelated one), an object's lookups follow the
// components added and destroyed, the first live match in order, and the world's walk reaches
// components that stand far apart among thousands with nothing to run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/world.h"

using engine::Component;
using engine::ComponentCast;
using engine::Object;
using engine::World;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> ticks;

class Part : public Component {};
class Wheel : public Part {};
class Wing : public Part {};
class Badge {
 public:
  virtual ~Badge() = default;
  int badge = 7;
};
// Its Badge part lies past its Component part: a cast to it moves the pointer.
class BadgedWing : public Wing, public Badge {};
class Other : public Component {};

class Ticker : public Component {
 public:
  explicit Ticker(std::string name) : name(std::move(name)) {}
  void Tick() override { ticks.push_back(name); }
  std::string name;
};
class Still : public Component {};

class ComponentLookup : public ::testing::Test {
 protected:
  void SetUp() override { ticks.clear(); }
  void TearDown() override { ticks.clear(); }
  engine::TestHost host;
  World& world = host.world();
};

TEST_F(ComponentLookup, ARememberedCastGivesWhatADynamicCastGives) {
  Object& o = world.CreateObject("o");
  std::vector<Component*> all = {&o.AddComponent<Part>(),  &o.AddComponent<Wheel>(),
                                 &o.AddComponent<Wing>(),  &o.AddComponent<BadgedWing>(),
                                 &o.AddComponent<Other>(), nullptr};
  // Twice: the first cast of a class asks the type, the second is remembered.
  for (int round = 0; round < 2; ++round)
    for (Component* c : all) {
      EXPECT_EQ(ComponentCast<Part>(c), dynamic_cast<Part*>(c));
      EXPECT_EQ(ComponentCast<Wheel>(c), dynamic_cast<Wheel*>(c));
      EXPECT_EQ(ComponentCast<Wing>(c), dynamic_cast<Wing*>(c));
      EXPECT_EQ(ComponentCast<Badge>(c), dynamic_cast<Badge*>(c));
      EXPECT_EQ(ComponentCast<const Other>(static_cast<const Component*>(c)),
                dynamic_cast<const Other*>(c));
      const Part* part = dynamic_cast<Part*>(c);
      EXPECT_EQ(ComponentCast<const BadgedWing>(part), dynamic_cast<const BadgedWing*>(part));
    }
  EXPECT_EQ(ComponentCast<Badge>(all[3])->badge, 7);
}

TEST_F(ComponentLookup, AnObjectsLookupsFollowWhatComesAndGoes) {
  Object& o = world.CreateObject("o");
  EXPECT_EQ(o.GetComponent<Part>(), nullptr);
  Wheel& wheel = o.AddComponent<Wheel>();
  EXPECT_EQ(o.GetComponent<Part>(), &wheel);
  EXPECT_EQ(o.GetComponent<Wing>(), nullptr);
  BadgedWing& wing = o.AddComponent<BadgedWing>();
  // The first match in order stays the first.
  EXPECT_EQ(o.GetComponent<Part>(), &wheel);
  EXPECT_EQ(o.GetComponent<Wing>(), &wing);
  EXPECT_EQ(o.GetComponent<Badge>(), static_cast<Badge*>(&wing));
  // More types asked than the object remembers at once.
  EXPECT_EQ(o.GetComponent<Other>(), nullptr);
  EXPECT_EQ(o.GetComponent<Ticker>(), nullptr);
  EXPECT_EQ(o.GetComponent<Wheel>(), &wheel);
  EXPECT_EQ(o.GetComponent<Part>(), &wheel);

  world.Destroy(wheel);
  host.RunFrames(1);
  EXPECT_EQ(o.GetComponent<Part>(), static_cast<Part*>(&wing));
  EXPECT_EQ(o.GetComponent<Wheel>(), nullptr);
  Other& other = o.AddComponent<Other>();
  EXPECT_EQ(o.GetComponent<Other>(), &other);
  EXPECT_EQ(o.GetComponentInParent<Other>(), &other);
  EXPECT_THAT(o.GetComponents<Part>(), ElementsAre(static_cast<Part*>(&wing)));
}

TEST_F(ComponentLookup, TheFrameReachesStepsFarApartAndAfterBatchedFrees) {
  Object& a = world.CreateObject("a");
  a.AddComponent<Ticker>("a");
  Object& quiet = world.CreateObject("quiet");
  // More than 64 words of components with no step between the two tickers.
  for (int i = 0; i < 64 * 64 + 100; ++i) quiet.AddComponent<Still>();
  Object& b = world.CreateObject("b");
  b.AddComponent<Ticker>("b");
  host.RunFrames(1);
  EXPECT_THAT(ticks, ElementsAre("a", "b"));

  // Freed in a batch: the tickers move down to new places.
  world.Destroy(quiet);
  Object& c = world.CreateObject("c");
  c.AddComponent<Ticker>("c");
  host.RunFrames(2);
  ticks.clear();
  b.SetActive(false);
  host.RunFrames(1);
  EXPECT_THAT(ticks, ElementsAre("a", "c"));
  ticks.clear();
  b.SetActive(true);
  host.RunFrames(1);
  EXPECT_THAT(ticks, ElementsAre("a", "b", "c"));
}

}  // namespace
