// Puts the platform services in place for a run of the game: the alerts drawn in our own UI
// (given an event system of the game's kind where a screen has none), and the scene object
// "ADManager", kept across scene loads, that carries the host bridge (`ADManager`), the
// rewarded-video dispatcher (`KIV_ADV`) and the alert answers (`TQAlerts`). Services that a
// test installed beforehand are kept.
#pragma once

namespace engine {
class World;
}

class ADManager;

class PlatformServices {
 public:
  // Safe to call more than once: the second call finds the bridge and answers it.
  static ADManager& Install(engine::World& world);
};
