#include "engine/core/scene_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>

namespace engine {

// --- PlacePool ---------------------------------------------------------------------------------

PlacePool::~PlacePool() {
  while (newest_) {
    void* block = newest_;
    newest_ = *static_cast<void**>(block);
    std::free(block);
  }
}

void PlacePool::NewBlock() {
  void* block = std::aligned_alloc(kBlock, kBlock);
  if (!block) throw std::bad_alloc();
  // Huge pages for every block but the first: every run needs that one and most fill only part
  // of it, and a huge page is made whole at its first touch, small pages as they are used. The
  // advice may be refused; the block serves either way.
  if (blocks_ > 0) madvise(block, kBlock, MADV_HUGEPAGE);
  // The first grain of a block links it to the one before.
  *static_cast<void**>(block) = newest_;
  newest_ = block;
  ++blocks_;
  next_ = static_cast<char*>(block) + kGrain;
  end_ = static_cast<char*>(block) + kBlock;
}

void* PlacePool::Take(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (FreePlace* place = free_[sizeClass]) {
    free_[sizeClass] = place->next;
    return place;
  }
  const std::size_t bytes = sizeClass * kGrain;
  if (static_cast<std::size_t>(end_ - next_) < bytes) NewBlock();
  void* place = next_;
  next_ += bytes;
  return place;
}

void PlacePool::Give(void* place, std::size_t size) noexcept {
  auto* freed = static_cast<FreePlace*>(place);
  const std::size_t sizeClass = ClassOf(size);
  freed->next = free_[sizeClass];
  free_[sizeClass] = freed;
}

// --- SceneMemory -------------------------------------------------------------------------------

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer watches a place only when it made it
#else
constexpr bool kPooled = true;
#endif

struct Shared {
  std::mutex mutex;
  PlacePool pool;
};

// Never destroyed: objects may be released by other statics' destructors at exit.
Shared& TheShared() {
  static Shared* shared = new Shared;
  return *shared;
}

bool Pooled(std::size_t size) {
  return kPooled && size > 0 && size <= SceneMemory::kLargest;
}

}  // namespace

void* SceneMemory::Allocate(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  Shared& shared = TheShared();
  std::lock_guard<std::mutex> lock(shared.mutex);
  return shared.pool.Take(size);
}

void SceneMemory::Release(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (!Pooled(size)) {
    ::operator delete(place);
    return;
  }
  Shared& shared = TheShared();
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.pool.Give(place, size);
}

}  // namespace engine
