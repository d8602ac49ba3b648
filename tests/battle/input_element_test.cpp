/*
 * Checks how a press is offered to the registered input elements in the order of their
 * registration until one takes it, and is left to the fighters when none does. A probe component
 * writes its offers and resets into one shared list, which is cleared before each test and again
 * before each offered press. The tests disable, hide, destroy and create elements, some of them
 * from inside the walk, then compare who took the press with who was asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/input_element_base.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"

using engine::Object;
using engine::Vec2;

namespace {

std::vector<std::string> notes;

// An element that notes what happens to it; `decide` replaces the base press when set.
struct Probe : InputElementBase {
  std::function<InputElementBase*(Probe&)> decide;

  // The note is written before the decision, so an element that refuses still shows up as offered.
  InputElementBase* Press(Vec2 position) override {
    notes.push_back(object().name() + " offered");
    return decide ? decide(*this) : InputElementBase::Press(position);
  }
  void Reset() override { notes.push_back(object().name() + " reset"); }
};

class InputElementTest : public ::testing::Test {
 protected:
  void SetUp() override { notes.clear(); }

  Probe& Make(const std::string& name) {
    return host.world().CreateObject(name).AddComponent<Probe>();
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    // An entry that points to no element is listed as "none", so a stale one fails the comparison
    // instead of being dereferenced.
    for (const auto& e : InputElementBase::all) out.push_back(e ? e->object().name() : "none");
    return out;
  }
  // Clears the notes first, so afterwards they hold just what this one press caused. A null answer
  // means no element took it.
  std::string Taker(Vec2 at = {}) {
    notes.clear();
    InputElementBase* e = InputElementBase::OfferPress(at);
    return e ? e->object().name() : "fighters";
  }

  engine::TestHost host;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(InputElementTest, NoElementsSendsEveryPressToTheFighters) {
  EXPECT_TRUE(InputElementBase::all.empty());
  EXPECT_EQ(Taker(), "fighters");
}

TEST_F(InputElementTest, FirstRegisteredTakesThePressRegardlessOfPriority) {
  Make("lower");
  Make("upper");
  EXPECT_EQ(Listed(), (Texts{"lower", "upper"}));
  EXPECT_EQ(Taker(), "lower");
  // The walk stops at the first taker, so "upper" is not even asked.
  EXPECT_EQ(notes, (Texts{"lower offered"}));
  EXPECT_EQ(InputElementBase::all.front()->priority(), PRIORITY::NO);
  EXPECT_EQ(EnumName(PRIORITY::EMENY), "EMENY");
}

TEST_F(InputElementTest, DisabledOrHiddenElementRefusesYetStaysListed) {
  Probe& disabled = Make("disabled");
  Probe& hidden = Make("hidden");
  Make("last");
  disabled.SetEnabled(false);
  hidden.object().SetActive(false);
  EXPECT_EQ(Listed(), (Texts{"disabled", "hidden", "last"}));
  EXPECT_FALSE(disabled.CanProcess());
  EXPECT_FALSE(hidden.CanProcess());
  EXPECT_EQ(Taker(), "last");
  // Refusing happens inside Press and not by skipping the element, so both are still offered the
  // press before "last" takes it.
  EXPECT_EQ(notes, (Texts{"disabled offered", "hidden offered", "last offered"}));

  // Back on, it takes presses again, first as it was registered first.
  disabled.SetEnabled(true);
  EXPECT_EQ(Taker(), "disabled");
}

TEST_F(InputElementTest, HidingResetsTheElement) {
  Probe& p = Make("bonus");
  notes.clear();
  p.object().SetActive(false);
  EXPECT_EQ(notes, (Texts{"bonus reset"}));
}

TEST_F(InputElementTest, RemovedElementLeavesAndLaterOnesComeAfterTheEarlierOnes) {
  Probe& first = Make("first");
  Make("second");
  host.world().Destroy(first.object());
  // Destroy is deferred, so a frame has to run before the element leaves the list.
  host.RunFrames(1);
  EXPECT_EQ(Listed(), (Texts{"second"}));
  Make("third");
  EXPECT_EQ(Listed(), (Texts{"second", "third"}));
  // With "second" refusing, the walk goes on to "third", and the notes show the order of the two.
  InputElementBase::all.front()->SetEnabled(false);
  EXPECT_EQ(Taker(), "third");
  EXPECT_EQ(notes, (Texts{"second offered", "third offered"}));
}

TEST_F(InputElementTest, RemovalRunsTheBaseStepsAndReset) {
  Probe& p = Make("wick");
  notes.clear();
  // Immediate removal takes the element off the list before the call returns, with no frame in
  // between.
  host.world().DestroyImmediate(p.object());
  EXPECT_TRUE(InputElementBase::all.empty());
  // Searches for the note instead of comparing the whole list, so the number of resets is left
  // open.
  EXPECT_NE(std::find(notes.begin(), notes.end(), "wick reset"), notes.end());
}

TEST_F(InputElementTest, ElementsRemovingOrMakingOthersDuringTheWalkAreSafe) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  Make("c");
  engine::World& world = host.world();
  // `a` removes itself and `b` at once and makes a new element, then refuses.
  a.decide = [&world, &b](Probe& self) -> InputElementBase* {
    world.DestroyImmediate(b.object());
    world.CreateObject("made").AddComponent<Probe>();
    // `self` owns the lambda that is running, so its own removal comes last and nothing captured
    // is used after it.
    world.DestroyImmediate(self.object());
    return nullptr;
  };
  // The walk has to survive losing both the current and the next entry. "c" then takes the press,
  // which ends the walk before "made", listed after it.
  EXPECT_EQ(Taker(), "c");
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "b offered"), 0);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "made offered"), 0);
  EXPECT_EQ(Listed(), (Texts{"c", "made"}));
  host.RunFrames(1);
  EXPECT_EQ(Taker(), "c");
}

TEST_F(InputElementTest, DeferredRemovalDuringTheWalkTakesEffectAfterIt) {
  Probe& a = Make("a");
  Make("b");
  engine::World& world = host.world();
  a.decide = [&world](Probe& self) -> InputElementBase* {
    world.Destroy(self.object());
    // Still valid to return, as the deferred removal waits for the frame below.
    return &self;
  };
  EXPECT_EQ(Taker(), "a");
  host.RunFrames(1);
  EXPECT_EQ(Listed(), (Texts{"b"}));
  EXPECT_EQ(Taker(), "b");
}

TEST_F(InputElementTest, BaseMoveStayAndReleaseFollowCanProcess) {
  Probe& p = Make("frog");
  EXPECT_TRUE(p.Move({1, 1}));
  EXPECT_TRUE(p.Stay({1, 1}));
  notes.clear();
  // Release ends in a reset, while Move and Stay only answer whether the element can process
  // input.
  p.Release({1, 1}, {0, 0});
  EXPECT_EQ(notes, (Texts{"frog reset"}));
  p.SetEnabled(false);
  EXPECT_FALSE(p.Move({1, 1}));
  EXPECT_FALSE(p.Stay({1, 1}));
}
