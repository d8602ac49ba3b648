/*
 * Checks when a singleton comes into being, which copy stays and when it goes, using small
 * component types that count constructions and hook calls. Instance() creates the object on first
 * read, and a later copy gives way to it. Once the live Service is destroyed, Instance() returns
 * null, whereas SceneService ends with its scene.
 */
#include "battle/singleton.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"

namespace {

class Service : public Singleton<Service> {
 public:
  int inits = 0, cleanups = 0;
  // Static, so it also counts copies that have already removed themselves; it outlives a host, so
  // tests that use Service reset it first.
  static inline int made = 0;
  Service() { ++made; }

 protected:
  void Init() override { ++inits; }
  void Cleanup() override { ++cleanups; }
};

class OtherService : public Singleton<OtherService> {};

class SceneService : public SingletonDestroyable<SceneService> {};

TEST(SingletonTest, FirstReadMakesOneNamedObjectThatSurvivesLoads) {
  Service::made = 0;
  engine::TestHost host;
  engine::SceneRegistry::Register("scene", 0, [](engine::Scene&) {});
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->object().name(), "Service");
  EXPECT_EQ(first->inits, 1);
  host.world().LoadScene("scene");
  host.RunFrames(1);
  EXPECT_EQ(Service::Instance(), first);
}

TEST(SingletonTest, CopyInALoadedSceneRemovesItselfAndKeepsTheInstance) {
  Service::made = 0;
  engine::TestHost host;
  Service* live = Service::Instance();
  engine::SceneRegistry::Register("with-copy", 0, [](engine::Scene& s) {
    engine::Object& o = s.world().CreateObject("copy");
    o.AddComponent<Service>();
  });
  host.world().LoadScene("with-copy");
  // Checked before any frame runs: the copy must be gone by the time LoadScene returns.
  EXPECT_EQ(host.world().FindObject("copy"), nullptr);
  EXPECT_EQ(Service::Instance(), live);
  // The live instance and the copy were both constructed, but the live one's Init did not run
  // again.
  EXPECT_EQ(Service::made, 2);
  EXPECT_EQ(live->inits, 1);
}

TEST(SingletonTest, AfterRemovalInstanceIsNoneForTheRestOfTheRun) {
  Service::made = 0;
  engine::TestHost host;
  Service* live = Service::Instance();
  host.world().DestroyImmediate(live->object());
  EXPECT_TRUE(Service::applicationIsQuitting());
  EXPECT_EQ(Service::Instance(), nullptr);
  // Still 1, so the read after removal did not quietly create a replacement.
  EXPECT_EQ(Service::made, 1);
  EXPECT_NE(OtherService::Instance(), nullptr) << "each type has its own quitting flag";
}

TEST(SingletonTest, DestroyableInstanceGoesWithItsScene) {
  engine::TestHost host;
  engine::SceneRegistry::Register("a", 0, [](engine::Scene&) {});
  host.world().LoadScene("a");
  ASSERT_NE(SceneService::Instance(), nullptr);
  // Loading the same scene again still replaces it, taking the instance along.
  host.world().LoadScene("a");
  EXPECT_EQ(SceneService::Instance(), nullptr);
}

}  // namespace
