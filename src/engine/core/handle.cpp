#include "engine/core/handle.h"

namespace engine {

HandleId HandleTable::Acquire() {
  Table& t = table();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].alive = true;
  return {index, t.slots[index].generation};
}

void HandleTable::Release(HandleId id) {
  Table& t = table();
  if (!IsAlive(id)) return;
  Slot& slot = t.slots[id.index];
  slot.alive = false;
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id.index);
}

}  // namespace engine
