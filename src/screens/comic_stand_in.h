// Stands in for a comic scene ("04_intro", "05_final") until the comics are drawn: it shows
// nothing and, on its first frame, goes back to the menu scene with the start menu the comic
// would choose (2, the level map, after the intro; 1 after the final comic).
#pragma once

#include "engine/core/component.h"

namespace engine {
class Scene;
}

class ComicStandIn : public engine::Component {
 public:
  int startMenuIndex = 2;
  void OnFirstFrame() override;

  // Registers the two comic scenes that no one else has registered.
  static void RegisterMissingScenes();
};
