// Weak, generation-checked handles to objects and components.
//
// Every object and component takes a slot in one table when it is made. Destroying it bumps
// the slot's generation, so a `Ref` taken earlier reads as none from then on, even when the
// slot has been reused. Static lists and callbacks that outlive a scene hold `Ref`s, never
// raw pointers.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct HandleId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live target
  constexpr bool operator==(const HandleId&) const = default;
};

class HandleTable {
 public:
  static HandleId Acquire();
  static void Release(HandleId id);
  // Here in the header: every Ref read asks it, many times a frame.
  static bool IsAlive(HandleId id) {
    const Table& t = table();
    return (id.generation & kFree) == 0 && id.index < t.slots.size() &&
           t.slots[id.index] == id.generation;
  }

 private:
  // A slot holds its generation while its target lives, and the generation it hands out next,
  // marked free, after that: one word a slot, so a frame's many checks share few cache lines.
  static constexpr std::uint32_t kFree = 0x80000000u;
  struct Table {
    std::vector<std::uint32_t> slots;
    std::vector<std::uint32_t> free;
  };
  static Table& table() {
    static Table t;
    return t;
  }
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) id_ = target->handleId();
  }
  template <class U>
  Ref(const Ref<U>& other) : target_(other.get_unchecked()), id_(other.id()) {}

  // The target, or nullptr once it was destroyed (or its scene unloaded).
  T* get() const { return target_ && HandleTable::IsAlive(id_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  T* get_unchecked() const { return target_; }
  HandleId id() const { return id_; }

 private:
  T* target_ = nullptr;
  HandleId id_;
};

}  // namespace engine
