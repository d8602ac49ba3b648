// The one place that turns a screen's request for an advertisement (an `Adv_Type`) into a
// video of the rewarded-video service, and that pays the reward, 100 coins, for a rewarded
// video watched to the end. Only the free-coins kinds (every odd-numbered free-coins request of
// a run) and the failed-level kinds lead to a video; the others are accepted and show nothing.
//
// A reward belongs to the request that asked for it: each video carries whether it earns the
// reward, and the first result of a video is its only one (a late or repeated result pays
// nothing). A video that cannot be shown (no service, none ready) pays nothing; the callers
// ask `IsReady()` first and tell the player themselves.
//
// It also gives the device id of the older save signature. The state is static; the
// component marks the scene object that carries it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/services/rewarded_video_service.h"

class KIV_ADV : public engine::Component {
 public:
  enum class Adv_Type : int {
    None = 0,
    Start = 1,
    Restartlevel = 2,
    First_Start = 3,
    Restore = 4,
    FreeCoins_shop = 5,
    FreeCoins_Game = 6,
    Faillevel = 7,
  };
  // Where the reward is announced: the caller's dialog, shown with a caption and a text and
  // only its OK button. Set by the free-coins callers before their request.
  using Announcer = std::function<void(const std::string& caption, const std::string& text)>;

  static constexpr int kRewardCoins = 100;

  // Free-coins requests so far in this run.
  static inline int TypeOfAdv = 0;
  static inline Announcer _waitmenu;
  static inline std::string zoneId = "qpVideo";
  // The latest request earns the reward (each video keeps its own answer to this).
  static inline bool NeeD_Reward = false;

  static void ShowAdv(Adv_Type advevent);
  // The service works here, is set up and has a video ready.
  static bool IsReady();
  // Pays the reward and announces it.
  static void GetRewardCoins();

  static std::string getDeviceID();
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
  // "" for the empty text; else the MD5 digest of the text in 32 lower-case hex digits.
  static std::string getMd5Hash(std::string_view text);

  // The kinds that show no video, and the slot of a second video network that shows nothing.
  static void ShowCB() {}
  static void ShowVungle() {}

  // Forgets the counts and the pending videos (a new run of the game).
  static void Reset();

 private:
  static void ShowRewardedVideo(bool reward);
  static void HandleShowResult(int request, bool reward, engine::VideoResult result);
};

// The text form of a kind; empty for a value without a name.
std::string_view EnumName(KIV_ADV::Adv_Type value);
