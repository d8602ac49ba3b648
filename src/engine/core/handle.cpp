/*
 * Hands out numbered slots and recycles them, changing the generation at release so that older
 * handles stop matching.
 */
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
    t.slots.push_back(kFree | 1);
  }
  std::uint32_t& slot = t.slots[index];
  slot &= ~kFree;
  return {index, slot};
}

void HandleTable::Release(HandleId id) {
  Table& t = table();
  // A stale or repeated release ends here, so it cannot free the slot's new owner or list the slot
  // twice.
  if (!IsAlive(id)) return;
  // Generations run from 1 to kFree - 1, then start again.
  std::uint32_t next = id.generation + 1;
  if (next == kFree) next = 1;
  t.slots[id.index] = kFree | next;
  t.free.push_back(id.index);
}

}  // namespace engine
