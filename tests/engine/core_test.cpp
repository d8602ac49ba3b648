// The world's hooks, handles, templates and scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

using engine::Component;
using engine::Object;
using engine::Ref;
using engine::World;
using ::testing::ElementsAre;

namespace {

// Checks the order of a component's hooks, handles that read none once their target is gone,
// positions down a tree of objects, routines and delayed calls, the frame clock, and scene loads.
// Tests build objects in the fixture's world, run frames through the host and compare what
// happened. Recorder components append their hooks to this shared list, so its order is the order
// of the calls. The fixture empties it before a test, and some tests clear it again to leave out
// the hooks of setting up.
std::vector<std::string> events;

// Writes every hook it gets as "name:hook".
class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnFirstFrame() override { Note("first"); }
  void PhysicsTick() override { Note("physics"); }
  // Notes the tick before calling onTick, so whatever the callback sets off stands after "tick" in
  // the list.
  void Tick() override {
    Note("tick");
    if (onTick) onTick();
  }
  void LateTick() override { Note("late"); }
  void OnRemove() override { Note("remove"); }
  // Lets a test act on the world from inside a frame; left empty, it is skipped. The tests'
  // callbacks capture locals by reference, so they must not run once the test body has ended.
  std::function<void()> onTick;

 private:
  void Note(const char* hook) { events.push_back(name_ + ":" + hook); }
  std::string name_;
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  engine::TestHost host;
  // Bound to the host's world, so host has to be declared first: members are built in the order
  // they stand.
  World& world = host.world();
};

TEST_F(CoreTest, HooksRunInFrameOrder) {
  Object& a = world.CreateObject("a");
  a.AddComponent<Recorder>("a");
  EXPECT_THAT(events, ElementsAre("a:create", "a:activate"));
  events.clear();
  // A 1/60 s frame is not yet due a 0.02 s fixed step; the second frame is.
  host.RunFrames(2);
  // Two frames make 0.033 s, enough for one physics step of 0.02 s, which runs before that frame's
  // tick.
  EXPECT_THAT(events, ElementsAre("a:first", "a:tick", "a:late", "a:physics", "a:tick", "a:late"));
}

TEST_F(CoreTest, InstantiateInsideTickStartsNextFrame) {
  Object& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  engine::Template child{"b", [](Object& root) { root.AddComponent<Recorder>("b"); }};
  rec.onTick = [&] {
    if (world.time().frameCount == 1) world.Instantiate(child);
  };
  host.RunFrames(1);
  events.clear();
  host.RunFrames(1);
  // b was built during frame 1. In frame 2 the physics step comes before b's first-frame hook and
  // passes b by; the hook still comes ahead of the ticks.
  EXPECT_THAT(events, ElementsAre("a:physics", "b:first", "a:tick", "b:tick", "a:late", "b:late"));
}

TEST_F(CoreTest, CreatedInsideTickIsBuiltAtOnceButTicksNextFrame) {
  Object& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  engine::Template child{"b", [](Object& root) { root.AddComponent<Recorder>("b"); }};
  rec.onTick = [&] {
    if (world.time().frameCount == 1) world.Instantiate(child);
  };
  host.RunFrames(1);
  // b's create and activate hooks run inside a's tick, but b gets neither a tick nor a late tick
  // in this frame.
  EXPECT_THAT(events, ElementsAre("a:create", "a:activate", "a:first", "a:tick", "b:create",
                                  "b:activate", "a:late"));
}

TEST_F(CoreTest, DestroyInsideTickIsDeferredToFrameEnd) {
  Object& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  Object& b = world.CreateObject("b");
  b.AddComponent<Recorder>("b");
  Ref<Object> handle(&b);
  rec.onTick = [&] {
    // Asked for while b's tick is still to come: b gets its tick and late tick all the same, and
    // is deactivated and removed when the frame ends.
    if (handle) world.Destroy(b);
    EXPECT_TRUE(handle) << "a deferred destroy keeps the object until the frame ends";
  };
  host.RunFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(events,
              ElementsAre("a:create", "a:activate", "b:create", "b:activate", "a:first", "b:first",
                          "a:tick", "b:tick", "a:late", "b:late", "b:deactivate", "b:remove"));
}

TEST_F(CoreTest, DestroyImmediateRemovesAtOnce) {
  Object& a = world.CreateObject("a");
  a.AddComponent<Recorder>("a");
  Ref<Object> handle(&a);
  world.DestroyImmediate(a);
  EXPECT_FALSE(handle);
  EXPECT_THAT(events, ElementsAre("a:create", "a:activate", "a:deactivate", "a:remove"));
}

TEST_F(CoreTest, ObjectActivatedMidFrameGetsFirstFrameBeforeItsFirstTick) {
  Object& a = world.CreateObject("a");
  auto& rec = a.AddComponent<Recorder>("a");
  Object& b = world.CreateObject("b");
  b.SetActive(false);
  b.AddComponent<Recorder>("b");
  rec.onTick = [&] {
    if (world.time().frameCount == 2) b.SetActive(true);
  };
  host.RunFrames(1);
  events.clear();
  host.RunFrames(2);
  // Activated in frame 2, b waits until frame 3 for its first-frame hook and tick. It misses the
  // physics step of frame 3, which is due because the 0.05 s run so far have passed 0.04 s.
  EXPECT_THAT(events, ElementsAre("a:physics", "a:tick", "b:activate", "a:late", "a:physics",
                                  "b:first", "a:tick", "b:tick", "a:late", "b:late"));
}

TEST_F(CoreTest, InactiveObjectsGetCreateButNoActivate) {
  engine::Template t{"t", [](Object& root) {
                       root.SetActive(false);
                       root.AddComponent<Recorder>("t");
                     }};
  world.Instantiate(t);
  host.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("t:create"));
}

TEST_F(CoreTest, TemplateTreeIsBuiltBeforeCreateHooks) {
  struct FindsChild : Component {
    bool found = false;
    void OnCreate() override { found = object().Find("arm/hand") != nullptr; }
  };
  engine::Template t{"body", [](Object& root) {
                       // Added before the children exist. A create hook run from AddComponent, as
                       // happens for an object made with CreateObject, would not find them, so
                       // Instantiate has to hold the hooks back until the build function has
                       // returned.
                       root.AddComponent<FindsChild>();
                       Object& arm = root.world().CreateObject("arm", &root);
                       root.world().CreateObject("hand", &arm);
                     }};
  Object& body = world.Instantiate(t, nullptr, {1, 2, 3});
  EXPECT_TRUE(body.GetComponent<FindsChild>()->found);
  EXPECT_EQ(body.transform().position(), engine::Vec3(1, 2, 3));
}

TEST_F(CoreTest, DeactivatingParentDeactivatesChildrenAndKeepsThemInactive) {
  Object& parent = world.CreateObject("p");
  Object& child = world.CreateObject("c", &parent);
  child.AddComponent<Recorder>("c");
  events.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // The child is already inactive through its parent, so switching off its own flag calls no hook.
  // The flag then keeps it off when the parent comes back, which leaves a single deactivate in the
  // list.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_THAT(events, ElementsAre("c:deactivate"));
}

TEST_F(CoreTest, DestroyingParentDestroysChildren) {
  Object& parent = world.CreateObject("p");
  Object& child = world.CreateObject("c", &parent);
  Ref<Object> childRef(&child);
  world.Destroy(parent);
  host.RunFrames(1);
  EXPECT_FALSE(childRef);
}

TEST_F(CoreTest, ComponentHandleReadsNoneAfterDestroy) {
  Object& a = world.CreateObject("a");
  Ref<Recorder> rec(&a.AddComponent<Recorder>("a"));
  EXPECT_TRUE(rec);
  world.Destroy(*rec);
  host.RunFrames(1);
  EXPECT_FALSE(rec);
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
}

TEST_F(CoreTest, ReusedSlotDoesNotRevivePriorHandle) {
  Ref<Object> first(&world.CreateObject("first"));
  world.DestroyImmediate(*first.get());
  host.RunFrames(1);
  Object& second = world.CreateObject("second");
  // The handle has to tell the two objects apart even if the second is given the first one's
  // place, or it would come to point at a stranger.
  EXPECT_FALSE(first);
  EXPECT_TRUE(Ref<Object>(&second));
}

TEST_F(CoreTest, ReparentKeepsWorldPosition) {
  Object& parent = world.CreateObject("p");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  Object& o = world.CreateObject("o");
  o.transform().SetLocalPosition({4, 2, 0});
  // Keeps the world position by working out a new local one: (4 - 10) / 2 = -3 and (2 - 0) / 2 =
  // 1.
  o.SetParent(&parent);
  EXPECT_NEAR(o.transform().position().x, 4, 1e-5);
  EXPECT_NEAR(o.transform().localPosition().x, -3, 1e-5);
  EXPECT_NEAR(o.transform().localPosition().y, 1, 1e-5);
}

TEST_F(CoreTest, RotatedParentMovesChild) {
  Object& parent = world.CreateObject("p");
  // A quarter turn about z takes the child's (1, 0) to (0, 1).
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  Object& o = world.CreateObject("o", &parent);
  o.transform().SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(o.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(o.transform().position().y, 1, 1e-5);
}

// A position read once is kept; every way the transform or a parent above it changes is seen
// by the next read, down to the grandchildren.
TEST_F(CoreTest, WorldPositionFollowsEveryChangeAboveIt) {
  Object& root = world.CreateObject("root");
  Object& mid = world.CreateObject("mid", &root);
  Object& leaf = world.CreateObject("leaf", &mid);
  leaf.transform().SetLocalPosition({1, 0, 0});
  Object& other = world.CreateObject("other");
  other.transform().SetLocalPosition({0, 50, 0});
  struct Change {
    const char* what;
    std::function<void()> apply;
    engine::Vec3 leafAfter;
  };
  // The changes add up, so the order of the rows matters. The scale makes the leaf's 1 into 3: 10
  // + 3 = 13. The quarter turn points that 3 upwards: 5 + 3 = 8. Passing false to SetParent keeps
  // mid's local scale and turn instead of its place in the world, giving 50 + 3 = 53 under other.
  const Change changes[] = {
      {"root moved",
       [&] {
         root.transform().SetLocalPosition({10, 0, 0});
       },
       {11, 0, 0}},
      {"root translated",
       [&] {
         root.transform().Translate({0, 5, 0});
       },
       {11, 5, 0}},
      {"mid scaled",
       [&] {
         mid.transform().SetLocalScale({3, 3, 1});
       },
       {13, 5, 0}},
      {"mid turned",
       [&] {
         mid.transform().SetLocalEulerAngles({0, 0, 90});
       },
       {10, 8, 0}},
      {"root placed in the world",
       [&] {
         root.transform().SetPosition({0, 0, 0});
       },
       {0, 3, 0}},
      {"mid moved under other", [&] { mid.SetParent(&other, false); }, {0, 53, 0}},
      {"other moved",
       [&] {
         other.transform().SetLocalPosition({0, 60, 0});
       },
       {0, 63, 0}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    (void)leaf.transform().position();  // read before the change, so a cache would hold it
    c.apply();
    const engine::Vec3 p = leaf.transform().position();
    EXPECT_NEAR(p.x, c.leafAfter.x, 1e-4);
    EXPECT_NEAR(p.y, c.leafAfter.y, 1e-4);
  }
}

// A move marks what is below it only as far as it was read since: a read of one child must not
// hide a later move from its siblings or from those below them.
TEST_F(CoreTest, AMoveReachesEveryDescendantWhateverWasReadBetween) {
  Object& root = world.CreateObject("root");
  Object& a = world.CreateObject("a", &root);
  Object& b = world.CreateObject("b", &root);
  Object& c = world.CreateObject("c", &b);
  a.transform().SetLocalPosition({1, 0, 0});
  b.transform().SetLocalPosition({0, 1, 0});
  c.transform().SetLocalPosition({0, 1, 0});
  const auto at = [](const Object& o) { return o.transform().position(); };
  const auto expectAt = [&](const Object& o, engine::Vec3 want) {
    const engine::Vec3 p = at(o);
    EXPECT_NEAR(p.x, want.x, 1e-4) << o.name();
    EXPECT_NEAR(p.y, want.y, 1e-4) << o.name();
  };
  root.transform().SetLocalPosition({10, 0, 0});
  expectAt(a, {11, 0, 0});  // a alone read
  root.transform().SetLocalPosition({20, 0, 0});
  expectAt(c, {20, 2, 0});  // the grandchild alone read
  root.transform().SetLocalPosition({30, 0, 0});
  expectAt(b, {30, 1, 0});
  expectAt(a, {31, 0, 0});
  root.transform().SetLocalEulerAngles({0, 0, 90});
  expectAt(a, {30, 1, 0});
  root.transform().SetLocalPosition({40, 0, 0});
  root.transform().SetLocalPosition({50, 0, 0});  // twice, nothing read between
  // c lies 2 above the root by way of b; the root's quarter turn makes that 2 to the left, 50 - 2
  // = 48.
  expectAt(c, {48, 0, 0});
  expectAt(b, {49, 0, 0});
  expectAt(a, {50, 1, 0});
  // This cancels the root's turn below b, so c stands 1 above b again, at (49, 1). The root then
  // moves 5 along the world's y although it is itself turned, which gives (49, 6).
  b.transform().SetLocalEulerAngles({0, 0, -90});
  root.transform().Translate({0, 5, 0});
  expectAt(c, {49, 6, 0});
  expectAt(a, {50, 6, 0});
}

TEST_F(CoreTest, RemovedChildStillFollowsItsParent) {
  Object& parent = world.CreateObject("p");
  Object& o = world.CreateObject("o", &parent);
  o.transform().SetLocalPosition({1, 0, 0});
  (void)o.transform().position();
  // No frame runs between this removal and the read below, and the removed object's transform
  // still answers: the parent's 5 plus its own 1 give 6.
  world.DestroyImmediate(o);
  parent.transform().SetLocalPosition({5, 0, 0});
  EXPECT_NEAR(o.transform().position().x, 6, 1e-5);
}

// --- routines and delayed calls --------------------------------------------------------------

class Waiter : public Component {
 public:
  std::vector<std::string> log;
  // Logs the frame in which each part runs. The first part runs when the routine is started, up to
  // the first co_await; the world's frames resume the rest.
  engine::Routine Run() {
    log.push_back("start@" + std::to_string(time().frameCount));
    co_await engine::NextFrame{};
    log.push_back("next@" + std::to_string(time().frameCount));
    co_await engine::WaitSeconds{0.1f};
    log.push_back("waited@" + std::to_string(time().frameCount));
  }
};

TEST_F(CoreTest, RoutinesWaitForFramesAndTime) {
  Object& a = world.CreateObject("a");
  auto& w = a.AddComponent<Waiter>();
  host.RunFrames(1);
  w.StartRoutine(w.Run());
  host.RunFrames(10);
  // Started between frames 1 and 2; 0.1 s after frame 2 is frame 8 (at 1/60 s a frame).
  EXPECT_THAT(w.log, ElementsAre("start@1", "next@2", "waited@8"));
}

TEST_F(CoreTest, RoutinesStopWhenObjectDeactivates) {
  Object& a = world.CreateObject("a");
  auto& w = a.AddComponent<Waiter>();
  const engine::RoutineId id = w.StartRoutine(w.Run());
  EXPECT_TRUE(w.IsRunning(id));
  a.SetActive(false);
  host.RunFrames(2);
  EXPECT_FALSE(w.IsRunning(id));
  EXPECT_THAT(w.log, ElementsAre("start@0"));
}

TEST_F(CoreTest, StepFunctionRunsUntilDone) {
  Object& a = world.CreateObject("a");
  auto& w = a.AddComponent<Waiter>();
  int calls = 0;
  // The function says it is done by returning true. Five frames leave room for more than three
  // calls, so the count shows that it is dropped after the third.
  w.StartRoutine(std::function<bool()>([&] { return ++calls == 3; }));
  host.RunFrames(5);
  EXPECT_EQ(calls, 3);
}

TEST_F(CoreTest, DelayedCallsFireOnceOrRepeat) {
  Object& a = world.CreateObject("a");
  auto& w = a.AddComponent<Waiter>();
  int once = 0, repeated = 0;
  w.Invoke(0.5f, [&] { ++once; });
  // The last argument is the time between repeats. The calls fall at 0.25, 0.5, 0.75 and 1 s, and
  // 61 frames reach 1.017 s. The 60 frames after the destroy would bring four more, from 1.25 to 2
  // s.
  w.Invoke(
      0.25f, [&] { ++repeated; }, 0.25f);
  host.RunFrames(61);  // just over 1 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);
  world.Destroy(a);
  host.RunFrames(60);
  EXPECT_EQ(repeated, 4) << "calls are dropped with their component";
}

TEST_F(CoreTest, TimeClampsLongFramesAndScales) {
  world.time().timeScale = 0.5f;
  // The 2 s are first cut to the longest frame allowed, 1/3 s, and the scale comes after: 1/3 *
  // 0.5 = 1/6.
  world.Frame(2.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 6.0f);
  EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(CoreTest, AFrameStepsAFiniteBoundedTimeWhateverTheClockAndSettingsSay) {
  struct Case {
    float seconds, timeScale, fixedDeltaTime, maximumDeltaTime;
  };
  // Bad clock readings come first, then bad scales, bad fixed steps and an endless longest frame.
  // The last row asks for 1e9 / 1e-30 = 1e39 physics steps, so the number of steps needs a cap of
  // its own.
  const Case cases[] = {
      {NAN, 1, 0.02f, 1.0f / 3},    {INFINITY, 1, 0.02f, 1.0f / 3},
      {-5, 1, 0.02f, 1.0f / 3},     {0.1f, INFINITY, 0.02f, 1.0f / 3},
      {0.1f, NAN, 0.02f, 1.0f / 3}, {0.1f, 1e10f, 0.02f, 1.0f / 3},
      {0.1f, 1, 0, 1.0f / 3},       {0.1f, 1, NAN, 1.0f / 3},
      {0.1f, 1, -1, 1.0f / 3},      {0.1f, 1, 0.02f, INFINITY},
      {1e9f, 1, 1e-30f, 1e9f},
  };
  int physics = 0;
  Object& o = world.CreateObject("o");
  auto& recorder = o.AddComponent<Recorder>("o");
  (void)recorder;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s, scale " << c.timeScale << ", fixed "
                                    << c.fixedDeltaTime << ", most " << c.maximumDeltaTime);
    world.time().timeScale = c.timeScale;
    world.time().fixedDeltaTime = c.fixedDeltaTime;
    world.time().maximumDeltaTime = c.maximumDeltaTime;
    events.clear();
    world.Frame(c.seconds);
    physics = static_cast<int>(std::count(events.begin(), events.end(), "o:physics"));
    EXPECT_LE(physics, World::kMaxFixedStepsPerFrame);
    EXPECT_TRUE(std::isfinite(world.time().deltaTime));
    EXPECT_GE(world.time().deltaTime, 0);
    EXPECT_LE(world.time().deltaTime, World::kMaxFrameSeconds * World::kMaxTimeScale);
    // One world runs through all the rows and its time adds up, so a step that is not finite would
    // spoil the rows after it too.
    EXPECT_TRUE(std::isfinite(world.time().time));
  }
  world.time() = engine::FrameTime{};
}

// --- scenes ----------------------------------------------------------------------------------

class SceneTest : public CoreTest {
 protected:
  // The first letter picks the index: 0 for "one", 1 for "two". The builder keeps a copy of the
  // pointer and not of the text, so a name has to live as long as its registration, as a string
  // literal does.
  void SetUp() override {
    CoreTest::SetUp();
    for (const char* name : {"one", "two"})
      engine::SceneRegistry::Register(name, name[0] == 'o' ? 0 : 1, [name](engine::Scene& s) {
        Object& root = s.world().CreateObject(std::string(name) + "-root");
        root.AddComponent<Recorder>(name);
      });
  }
};

TEST_F(SceneTest, SingleLoadReplacesScenesAndUnloadRunsRemove) {
  ASSERT_TRUE(world.LoadScene("one"));
  Ref<Object> oneRoot(world.FindObject("one-root"));
  ASSERT_TRUE(oneRoot);
  events.clear();
  // Index 1 is "two". The old scene is taken down before the new one is built, so its remove hook
  // stands ahead of the new create hook.
  world.LoadScene(1);
  EXPECT_FALSE(oneRoot) << "between frames a load is immediate";
  EXPECT_FALSE(world.FindScene("one"));
  EXPECT_THAT(events, ElementsAre("one:deactivate", "one:remove", "two:create", "two:activate"));
  EXPECT_FALSE(world.LoadScene("missing"));
}

TEST_F(SceneTest, HandleReadsNoneAfterSceneUnloads) {
  world.LoadScene("one");
  Ref<Recorder> rec(world.FindFirst<Recorder>());
  ASSERT_TRUE(rec);
  world.UnloadScene("one");
  EXPECT_FALSE(rec);
}

TEST_F(SceneTest, AdditiveLoadKeepsBoth) {
  world.LoadScene("one");
  world.LoadScene("two", engine::LoadMode::Additive);
  EXPECT_TRUE(world.FindScene("one"));
  EXPECT_TRUE(world.FindScene("two"));
  // An additive load leaves the active scene as it was; in the frame below both scenes tick once.
  EXPECT_EQ(world.activeScene().name(), "one");
  host.RunFrames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "one:tick"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "two:tick"), 1);
}

TEST_F(SceneTest, BackgroundLoadKeepsOldSceneTickingUntilNewOneIsIn) {
  world.LoadScene("one");
  world.backgroundFrames = 3;
  auto load = world.LoadSceneAsync("two");
  ASSERT_TRUE(load);
  host.RunFrames(2);
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(world.FindScene("one"));
  host.RunFrames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(world.FindScene("one"));
  // The old scene ticks in the third frame as well, so the swap comes after that frame's ticks.
  EXPECT_EQ(std::count(events.begin(), events.end(), "one:tick"), 3);
  EXPECT_EQ(world.activeScene().name(), "two");
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoads) {
  world.LoadScene("one");
  Object& kept = world.CreateObject("kept");
  // Has to come before the next single load, which would otherwise take the object away together
  // with "one".
  world.DontDestroyOnLoad(kept);
  Ref<Object> ref(&kept);
  world.LoadScene("two");
  EXPECT_TRUE(ref);
  EXPECT_EQ(world.FindObject("kept"), &kept);
}

TEST_F(SceneTest, LoadAskedInsideFrameHappensAtFrameEnd) {
  world.LoadScene("one");
  auto* rec = world.FindFirst<Recorder>();
  // The callback belongs to a component of the scene being replaced. Loading at once would destroy
  // it while it runs, so the load waits for the frame's end, and rec must not be used after that.
  rec->onTick = [&] { world.LoadScene("two"); };
  host.RunFrames(1);
  EXPECT_TRUE(world.FindScene("two"));
  EXPECT_FALSE(world.FindScene("one"));
}

}  // namespace
