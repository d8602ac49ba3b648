// The places scene objects and components are made in.
#include "engine/core/scene_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

using engine::PlacePool;

bool Aligned(void* place) {
  return reinterpret_cast<std::uintptr_t>(place) % PlacePool::kGrain == 0;
}

TEST(PlacePool, PlacesAreAlignedApartAndReusedBySize) {
  PlacePool pool;
  // Sizes at the edges of the classes, many of each: enough to need a second block.
  const std::size_t sizes[] = {1, 15, 16, 17, 300, 4095, PlacePool::kLargest};
  std::vector<std::pair<char*, std::size_t>> taken;
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) {
      auto* place = static_cast<char*>(pool.Take(size));
      ASSERT_TRUE(Aligned(place));
      std::memset(place, round & 0xff, size);  // every byte is the caller's
      taken.emplace_back(place, size);
    }
  EXPECT_GE(pool.reserved(), 2 * PlacePool::kBlock);
  // No two places overlap.
  std::set<std::pair<std::uintptr_t, std::uintptr_t>> spans;
  for (auto [place, size] : taken) {
    const auto begin = reinterpret_cast<std::uintptr_t>(place);
    spans.insert({begin, begin + size});
  }
  std::uintptr_t last = 0;
  for (auto [begin, end] : spans) {
    EXPECT_LE(last, begin);
    last = end;
  }
  // A place given back is the next one taken for a size of its class, not for another class.
  auto [place300, size300] = taken[4];
  pool.Give(place300, size300);
  EXPECT_NE(place300, pool.Take(16));
  EXPECT_EQ(place300, pool.Take(289));  // 289..304 share the class of 300
  const std::size_t before = pool.reserved();
  for (auto [place, size] : taken)
    if (place != place300) pool.Give(place, size);
  for (auto [place, size] : taken)
    if (place != place300) pool.Take(size);
  EXPECT_EQ(before, pool.reserved());  // all of them came from the free lists
}

class Probe : public engine::Component {
 public:
  explicit Probe(int* alive) : alive_(alive) { ++*alive_; }
  ~Probe() override { --*alive_; }
  char payload[700] = {};

 private:
  int* alive_;
};

TEST(SceneMemory, ObjectsAndComponentsComeAndGoThroughIt) {
  engine::TestHost host;
  int alive = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<engine::Object*> made;
    for (int i = 0; i < 200; ++i) {
      engine::Object& o = host.world().CreateObject("Probe");
      Probe& probe = o.AddComponent<Probe>(&alive);
      ASSERT_TRUE(Aligned(&o));
      ASSERT_TRUE(Aligned(&probe));
      probe.payload[699] = static_cast<char>(i);
      made.push_back(&o);
    }
    EXPECT_EQ(200, alive);
    for (engine::Object* o : made) host.world().Destroy(*o);
    host.RunFrames(1);
    EXPECT_EQ(0, alive);
  }
  // Sizes beyond the pool's go to the general allocator and back.
  void* big = engine::SceneMemory::Allocate(PlacePool::kLargest + 1);
  std::memset(big, 1, PlacePool::kLargest + 1);
  engine::SceneMemory::Release(big, PlacePool::kLargest + 1);
  engine::SceneMemory::Release(nullptr, 8);
}

}  // namespace
