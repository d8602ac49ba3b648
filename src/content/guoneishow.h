// An object shown only in China; the first time it starts in a run it also shows its
// `loading` object (an edition's own loading notice), later starts leave that alone.
// Elsewhere both are hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

class guoneishow : public engine::Component {
 public:
  engine::Ref<engine::Object> loading;
  static inline bool hasshow = false;
  void OnFirstFrame() override;
};
