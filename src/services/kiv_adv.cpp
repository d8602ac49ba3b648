/*
 * Chooses what an advertisement request shows and follows the resulting video to its payment.
 * `ShowAdv` sorts the request by kind, `ShowRewardedVideo` numbers the video and hands the service
 * a callback, and `HandleShowResult` decides from the number, the reward flag and the result
 * whether `GetRewardCoins` runs. The static counters are shared by all requests, and `Reset` moves
 * the limit below which results are dropped. The last functions derive an identifier through the
 * MD5 helper.
 */
#include "services/kiv_adv.h"

#include <memory>

#include "content/localized_ui_text.h"
#include "content/text_id.h"
#include "economy/md5_digest.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/services/services.h"

namespace {

// The number of the latest video. `Reset` leaves it running, so a number is not used twice and an
// old video cannot pass for a new one.
int lastRequest = 0;
// Requests before this one were made before the last reset and are not heard any more.
int firstHeard = 1;

// A value outside the enumerators is logged as its number, so a request of kind 8 appears as "8"
// and not as an empty name.
std::string KindName(KIV_ADV::Adv_Type kind) {
  const std::string_view name = EnumName(kind);
  return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

}  // namespace

// There is no default case: a value without an enumerator leaves the switch and gives the empty
// text, which `KindName` tests for.
std::string_view EnumName(KIV_ADV::Adv_Type value) {
  using T = KIV_ADV::Adv_Type;
  switch (value) {
    case T::None:
      return "None";
    case T::Start:
      return "Start";
    case T::Restartlevel:
      return "Restartlevel";
    case T::First_Start:
      return "First_Start";
    case T::Restore:
      return "Restore";
    case T::FreeCoins_shop:
      return "FreeCoins_shop";
    case T::FreeCoins_Game:
      return "FreeCoins_Game";
    case T::Faillevel:
      return "Faillevel";
  }
  return {};
}

void KIV_ADV::Reset() {
  TypeOfAdv = 0;
  NeeD_Reward = false;
  _waitmenu = nullptr;
  // Results still on their way are dropped by number. After three videos this becomes 4: a late
  // result of video 3 is ignored, and the next video, number 4, is heard.
  firstHeard = lastRequest + 1;
}

bool KIV_ADV::IsReady() {
  engine::RewardedVideoService& video = engine::Services::Video();
  return video.isSupported() && video.isInitialized() && video.isReady(zoneId);
}

// The reward travels as the argument of `ShowRewardedVideo`, so a later request that changes
// `NeeD_Reward` does not alter what an earlier video pays.
void KIV_ADV::ShowAdv(Adv_Type advevent) {
  engine::Log("Show adv " + KindName(advevent));
  NeeD_Reward = false;
  switch (advevent) {
    case Adv_Type::FreeCoins_shop:
    case Adv_Type::FreeCoins_Game:
      // Counted before readiness is known, so a request that finds no video still uses up its
      // turn: requests 1, 3 and 5 go to the rewarded video, 2 and 4 to `ShowVungle`.
      ++TypeOfAdv;
      NeeD_Reward = true;
      if (TypeOfAdv % 2 == 1) {
        ShowRewardedVideo(true);
      } else {
        ShowVungle();
      }
      break;
    case Adv_Type::Faillevel:
      ShowRewardedVideo(false);
      break;
    case Adv_Type::Start:
    case Adv_Type::Restartlevel:
    case Adv_Type::First_Start:
      ShowCB();
      break;
    default:
      // The value 8 is a video without reward, as a failed level.
      if (static_cast<int>(advevent) == 8) ShowRewardedVideo(false);
      break;
  }
}

void KIV_ADV::ShowRewardedVideo(bool reward) {
  engine::RewardedVideoService& video = engine::Services::Video();
  // Checked again here because `ShowAdv` does not ask `IsReady` itself. Returning before the
  // number is taken leaves `lastRequest` unchanged.
  if (!video.isInitialized() || !video.isReady(zoneId)) {
    engine::Log("Show adv: no video ready; nothing is shown and nothing is paid");
    return;
  }
  const int request = ++lastRequest;
  // The flag is held by shared pointer so that it outlives this call and stays common to all
  // copies of the callback.
  auto answered = std::make_shared<bool>(false);
  video.Show(zoneId, [request, reward, answered](engine::VideoResult result) {
    if (*answered) {
      engine::Log("Show adv: a second result for one video; nothing more is paid");
      return;
    }
    *answered = true;
    HandleShowResult(request, reward, result);
  });
}

void KIV_ADV::HandleShowResult(int request, bool reward, engine::VideoResult result) {
  engine::Log("KIV_ADV: video result " + std::to_string(static_cast<int>(result)));
  // A result from before the last `Reset` is logged but neither pays nor announces anything.
  if (request < firstHeard) return;
  switch (result) {
    case engine::VideoResult::Finished:
      engine::Log("Video completed. User rewarded  credits.");
      if (reward) GetRewardCoins();
      break;
    case engine::VideoResult::Skipped:
      engine::Log("Video was skipped.");
      break;
    case engine::VideoResult::Failed:
      engine::Log("Video failed to show.");
      break;
  }
}

void KIV_ADV::GetRewardCoins() {
  // The coins are added before the announcer is looked at, so a missing dialog costs the player
  // only the message.
  Upgrade::AddCoins(kRewardCoins);
  engine::Log("End Video");
  if (!_waitmenu) {
    engine::Log("No wait menu");
    return;
  }
  _waitmenu(LocalizedUIText::TextFor(TEXT_ID::SUCCESS_HEADER).value_or(""),
            LocalizedUIText::TextFor(TEXT_ID::GOT_COINS).value_or(""));
}

std::string KIV_ADV::getMd5Hash(std::string_view text) {
  if (text.empty()) return "";
  Md5Digest md5;
  return md5.Hex(text);
}

std::string KIV_ADV::generateDeviceUniqueIdentifier(bool) {
  return getMd5Hash("");
}

std::string KIV_ADV::getDeviceID() {
  return generateDeviceUniqueIdentifier(false);
}
