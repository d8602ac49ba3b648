// Memory for the scene's objects and components.
//
// A battle frame walks thousands of them. Made one by one by the general allocator, they lie
// scattered between strings and lists, over many small pages, and the walk spends much of its
// time finding the pages. Here they are carved from large blocks, each after the first asked of
// the system as one huge page where it can give one (only advice: without it, the blocks are
// still dense), so a frame's walk over them touches few pages and few lines. A freed place
// goes back to a free list of its size and is the first one given out for that size again.
//
// Blocks stay with the process once made: what a scene left is reused by the next. Sizes above
// `kLargest` and builds that check memory (the address sanitizer) use the general allocator.
#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace engine {

// Places of 1 to `kLargest` bytes carved from 2 MB blocks, kept by size class (16 bytes a
// class) with a free list each. Not locked: SceneMemory locks around the one it keeps.
class PlacePool {
 public:
  static constexpr std::size_t kLargest = 4096;
  static constexpr std::size_t kGrain = 16;  // every place is aligned to it
  static constexpr std::size_t kBlock = std::size_t{2} << 20;

  PlacePool() = default;
  PlacePool(const PlacePool&) = delete;
  PlacePool& operator=(const PlacePool&) = delete;
  // Gives the blocks back.
  ~PlacePool();

  void* Take(std::size_t size);
  void Give(void* place, std::size_t size) noexcept;
  std::size_t reserved() const { return blocks_ * kBlock; }

 private:
  struct FreePlace {
    FreePlace* next;
  };
  static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
  void NewBlock();

  std::array<FreePlace*, kLargest / kGrain + 1> free_{};
  char* next_ = nullptr;  // the rest of the newest block
  char* end_ = nullptr;
  // The blocks made, each pointing at the one before in its first bytes.
  void* newest_ = nullptr;
  std::size_t blocks_ = 0;
};

class SceneMemory {
 public:
  static constexpr std::size_t kLargest = PlacePool::kLargest;

  static void* Allocate(std::size_t size);
  // `size` is the one `Allocate` was asked for.
  static void Release(void* place, std::size_t size) noexcept;
};

// Gives a class and the classes derived from it their places from SceneMemory (a class aligned
// beyond the usual takes the general allocator's).
#define MF_SCENE_MEMORY                                                                        \
  static void* operator new(std::size_t size) {                                                \
    return ::engine::SceneMemory::Allocate(size);                                              \
  }                                                                                            \
  static void operator delete(void* place, std::size_t size) noexcept {                        \
    ::engine::SceneMemory::Release(place, size);                                               \
  }                                                                                            \
  static void* operator new(std::size_t size, std::align_val_t alignment) {                    \
    return ::operator new(size, alignment);                                                    \
  }                                                                                            \
  static void operator delete(void* place, std::size_t, std::align_val_t alignment) noexcept { \
    ::operator delete(place, alignment);                                                       \
  }

}  // namespace engine
