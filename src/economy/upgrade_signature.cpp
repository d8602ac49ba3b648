// The wallet's signature: the canonical text, the digest, the device id and the check at load.
#include <algorithm>
#include <cctype>

#include "economy/stored_value.h"
#include "economy/upgrade.h"
#include "economy/upgrade_state.h"
#include "engine/core/log.h"
#include "engine/device/device_id.h"
#include "services/kelto_platform.h"

using namespace upgrade_detail;

namespace {

// The device id of the older variant of the signature: the one the host bridge gives, which is
// empty on this platform.
const std::string kOlderDeviceId;

}  // namespace

std::string Upgrade::_TH() {
  State& s = state();
  std::string text;
  for (int i = 0; i < kSpecCount; ++i) text += DecimalText(s.specCount[i]) + "*";
  text += DecimalText(_coins()) + "-" + DecimalText(_medals()) + "*";
  text += DecimalText(s.maxLifesTime) + "*";
  for (int e = 0; e < kEntityCount; ++e) text += DecimalText(s.values[e]) + "*";
  text += s.addDamage ? "True*" : "False*";
  for (int l = 0; l < kLocationCount; ++l) text += s.unlockedLocation[l] ? '1' : '0';
  text += "000000";
  text += s.doubleCoins ? '1' : '0';
  text += '*';
  return text;
}

const std::string& Upgrade::uid() {
  State& s = state();
  if (s.uid.empty()) s.uid = engine::InstallId();
  return s.uid;
}

std::string Upgrade::GetMd5Hash(std::string_view input, bool old) {
  State& s = state();
  const bool older = old && Kelto_Platform::current == PLATFORM::AndroidPlayMarket;
  return s.md5->Hex(input, older ? kOlderDeviceId : uid(), Kelto_Platform::prefix());
}

bool Upgrade::VerifyMd5Hash(std::string_view input, std::string_view hash) {
  const std::string digest = GetMd5Hash(input, false);
  return std::equal(digest.begin(), digest.end(), hash.begin(), hash.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

void Upgrade::CheckSignature(State& s, bool firstRun) {
  // A broken install cannot judge the save: it is neither wiped nor signed again. (The game
  // itself stops before it gets here; see the install check at start-up.)
  if (!Kelto_Platform::configurationValid()) {
    engine::LogError("save signature not checked: the store settings are broken");
    return;
  }
  if (firstRun) {
    SaveValues();
    return;
  }
  const std::string text = _TH();
  const std::string digest = GetMd5Hash(text, false);
  const std::string stored = StoredString("hash", "XXXXX");
  if (digest == stored) return;
  // No digest engine: nothing can be judged, and wiping for a fault of this process would lose
  // what the player has.
  if (!s.md5 || digest.empty()) {
    engine::LogError("save signature not checked: no digest could be made");
    return;
  }
  const bool accepted =
      digest == GetMd5Hash(kFirstRunText, false) || GetMd5Hash(text, true) == stored;
  if (!accepted) {
    engine::LogWarning("save signature does not match: the wallet is reset");
    Reset();
    return;
  }
  SaveValues();
}
