// Puts the platform services in place for a run of the game: the alerts drawn in our own UI
// (given an event system of the game's kind where a screen has none), and the scene object
// "ADManager", kept across scene loads, that carries the host bridge (`ADManager`), the
// rewarded-video dispatcher (`KIV_ADV`) and the alert answers (`TQAlerts`). Services that a
// test installed beforehand are kept.
//
// With the environment variable MARROWFALL_SIMULATED_ADS=1 (a test setting) the desktop's
// video service and host show labelled stand-in videos that a person or a script can watch to
// the end or close, so the reward paths can be tried without an ad network.
#pragma once

namespace engine {
class World;
}

class ADManager;

class PlatformServices {
 public:
  // Safe to call more than once: the second call finds the bridge and answers it.
  static ADManager& Install(engine::World& world);

  static constexpr const char* kSimulatedAdsVariable = "MARROWFALL_SIMULATED_ADS";
  static bool SimulatedAds();
};
