// `ComponentCast<T>(c)`: the same pointer as `dynamic_cast<T*>(c)`, for the many casts of
// components the frame makes (every component lookup, every list of a type). `c` is a
// component or a pointer to any class of component.
//
// A dynamic cast walks the class tree of the component and compares type names as strings at
// each step. Yet for one class of component the answer is always the same: no T in it, or the T
// part at a fixed distance from the component part (the classes have no virtual bases). So the
// answer is remembered per class of component, in a small table for each T, and the cast itself
// runs only the first time a class meets a T. Each thread keeps its own tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace component_cast {

// What casting one class of component to one T gives: where the T part lies, or no T.
struct Answer {
  const std::type_info* type;  // the component's class; nullptr: a free entry
  std::ptrdiff_t offset;
};
inline constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
// Slots per table (a power of two); once it is three quarters full, new classes are cast each
// time instead of remembered.
inline constexpr std::size_t kSlots = 64;

template <class T, class From>
struct Table {
  Answer answers[kSlots];
  std::size_t used;
};

inline std::size_t SlotOf(const std::type_info* type) {
  const auto bits = reinterpret_cast<std::uintptr_t>(type) >> 3;
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 58) & (kSlots - 1);
}

}  // namespace component_cast

template <class T, class From>
T* ComponentCast(From* c) {
  if constexpr (std::is_base_of_v<T, From>) {
    return c;
  } else {
    using namespace component_cast;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    static_assert(std::is_polymorphic_v<From>);
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    // Plain data, zero at the start, so the thread's table needs no set-up on first use.
    static thread_local Table<std::remove_cv_t<T>, std::remove_cv_t<From>> table;
    for (std::size_t i = SlotOf(type);; i = (i + 1) & (kSlots - 1)) {
      const Answer& a = table.answers[i];
      if (a.type == type)
        return a.offset == kNone ? nullptr
                                 : reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + a.offset);
      if (!a.type) break;
    }
    T* t = dynamic_cast<T*>(c);
    if (table.used < kSlots * 3 / 4) {
      std::size_t i = SlotOf(type);
      while (table.answers[i].type) i = (i + 1) & (kSlots - 1);
      table.answers[i] = {
          type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNone};
      ++table.used;
    }
    return t;
  }
}

}  // namespace engine
