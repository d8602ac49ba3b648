// The store the game is built for, and the settings that differ between stores.
//
// `Kelto_Platform` turns the build's store (`current`, fixed at build time) into the links of
// social posts and the review prompt, the ids of outside services, the edition prefix (which
// signs every save) and a few behaviour flags. Which settings a store has follows fixed rules
// here; the ids, keys, links and the prefix themselves are read from data/settings/store.json.
// A file of the same name in the persistent-data folder (the operator's copy) can override the
// links and service ids field by field, never the edition prefix or the achievement ids: those
// sign every save and name every achievement. Missing or damaged shipped settings are a broken
// install (`CheckInstall`): the game says so and stops before it touches the save. Every
// reader goes through the static read-only accessors; the settings are computed once, on the
// first read, and never change. Secrets (the microblog secret, signatures) are empty unless
// the operator fills them in, and are never written to the log.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PLATFORM : int {
  UNKNOWN = -1,
  AndroidPlayMarket = 0,
  AndroidChina = 1,
  AndroidAlternative = 2,
  AndroidAmazone = 3,
  iOS = 4,
  Metro = 5,
  Mac = 6,
  Mac_NoShop = 7,
  Win = 8,
  WindowsPhone = 9,
};

constexpr std::string_view EnumName(PLATFORM value) {
  switch (value) {
    case PLATFORM::UNKNOWN:
      return "UNKNOWN";
    case PLATFORM::AndroidPlayMarket:
      return "AndroidPlayMarket";
    case PLATFORM::AndroidChina:
      return "AndroidChina";
    case PLATFORM::AndroidAlternative:
      return "AndroidAlternative";
    case PLATFORM::AndroidAmazone:
      return "AndroidAmazone";
    case PLATFORM::iOS:
      return "iOS";
    case PLATFORM::Metro:
      return "Metro";
    case PLATFORM::Mac:
      return "Mac";
    case PLATFORM::Mac_NoShop:
      return "Mac_NoShop";
    case PLATFORM::Win:
      return "Win";
    case PLATFORM::WindowsPhone:
      return "WindowsPhone";
  }
  return {};
}

// The ids, keys and links that one store's edition has, as the settings file gives them.
struct StoreIds {
  std::array<std::string, 3> social_link;
  std::string fbAppId, twKey, twSecret;
  std::string review_link;
  std::string google_accountid;
  std::string flurry_key;
  std::string vungleAppId, rewardedVideoAppId, moneytappId;
  std::string chartboostAppId, chartboostAppSignature;
  std::string adColonyAppId, adColonyZoneId;
};

// The whole settings file. `other` holds the ids of the stores without a section of their own.
struct StoreConfig {
  std::string prefix;
  std::vector<int> review_level_numbers;
  // The score server's address: empty (the game plays offline) or an https:// address.
  std::string scoreServer;
  StoreIds playMarket, alternative, amazon, other;
  // The store's game-service ids of the achievements, by achievement name.
  std::map<std::string, std::string> achievementIds;
  // False when the shipped settings file is missing or damaged, or gives no valid prefix.
  bool valid = false;
  // The faults of the shipped settings file, each "FILE:LINE:COLUMN: message" (or "FILE: ..."
  // where no place applies).
  std::vector<std::string> errors;

  // Who wrote a settings file: the shipped one sets everything; the operator's copy in the
  // persistent-data folder may change links and service ids only.
  enum class Source { SHIPPED, OPERATOR };

  // Reads the settings of a file's text over `this`: fields present and well formed replace
  // the values held, others are kept. Each fault is reported naming `fileName`, the place and
  // the field, never a value: added to `faults` (when given) and logged as a warning. False
  // when the text is not a JSON object at all.
  bool Apply(std::string_view text, std::string_view fileName, Source source = Source::SHIPPED,
             std::vector<std::string>* faults = nullptr);

  // Reads the shipped settings file under `dataRoot`, reporting its faults to `errors`.
  static StoreConfig ReadShipped(const std::filesystem::path& dataRoot);
};

// The settings a build for one store has ("none" values are empty optionals).
struct StoreSettings {
  std::optional<std::array<std::string, 3>> social_link;
  std::string fbAppId, twKey, twSecret;
  std::string review_link;
  std::string google_accountid;
  std::string prefix;
  bool isGameCenter = false;
  bool isShopCoins = false;
  std::string flurry_key;
  std::vector<int> review_level_numbers;
  bool isStandAlone = false;
  std::string buyLink;
  std::optional<std::string> googlePlayId;
  std::optional<std::string> vungleAppId, rewardedVideoAppId;
  std::optional<std::vector<std::string>> mopubId;
  std::optional<std::string> moneytappId;
  std::string chartboostAppId, chartboostAppSignature;
  std::string adColonyAppId, adColonyZoneId;
  std::optional<std::string> tapjoyAppId, tapjoyAppSecret;
};

class Kelto_Platform {
 public:
  // The store this build is for.
  static constexpr PLATFORM current = PLATFORM::AndroidPlayMarket;

  static const std::optional<std::array<std::string, 3>>& social_link();
  static const std::string& fbAppId();
  static const std::string& twKey();
  static const std::string& twSecret();
  static const std::string& review_link();
  static const std::string& google_accountid();
  static const std::string& prefix();
  static bool isGameCenter();
  static bool isShopCoins();
  static const std::string& flurry_key();
  static const std::vector<int>& review_level_numbers();
  static bool isStandAlone();
  static const std::string& buyLink();
  static const std::optional<std::string>& googlePlayId();
  static const std::optional<std::string>& vungleAppId();
  static const std::optional<std::string>& rewardedVideoAppId();
  static const std::optional<std::vector<std::string>>& mopubId();
  static const std::optional<std::string>& moneytappId();
  static const std::string& chartboostAppId();
  static const std::string& chartboostAppSignature();
  static const std::string& adColonyAppId();
  static const std::string& adColonyZoneId();
  static const std::optional<std::string>& tapjoyAppId();
  static const std::optional<std::string>& tapjoyAppSecret();
  // The score server's address from the settings ("score_server"); empty: none, offline.
  static const std::string& score_server();

  // The game-service id of an achievement (by its name) in this build; empty when the settings
  // give none.
  static std::string achievementId(std::string_view achievementName);
  // False when the shipped settings could not be read, are damaged or give no valid edition
  // prefix: the install is broken, and the saves must be neither judged nor written.
  static bool configurationValid();
  // The faults that make the install broken (empty when it is sound), for the message that
  // stops the game.
  static const std::vector<std::string>& configurationErrors();
  // Forgets the settings read, so the next read reads the files again as a new process would.
  static void Unload();

  // The settings file as read: data/settings/store.json, then the persistent-data folder's
  // store.json over it.
  static const StoreConfig& config();
  // The settings of a build for `platform`, by the rules of the stores.
  static StoreSettings SettingsFor(PLATFORM platform, const StoreConfig& config);

 private:
  static const StoreSettings& settings();
};
