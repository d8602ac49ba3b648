/*
 * Loads the store settings from JSON and picks out the values for the current platform. The first
 * getter call reads the shipped file, lays the optional `store.json` of the persistent data folder
 * over it, derives the platform's `StoreSettings` and keeps both results until `Unload`. Later
 * getters read that kept copy. A faulty field is reported and skipped while the rest of its file
 * still applies; faults in the shipped file also make the configuration invalid, whereas those of
 * the override are only logged.
 */
#include "services/kelto_platform.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/services/http_service.h"
#include "engine/storage/paths.h"

namespace {

using nlohmann::json;

constexpr std::string_view kSettingsResource = "settings/store.json";
constexpr std::string_view kOverrideName = "store.json";

// The length is tested along with the letters: "abcde" passes, "abcd" and "Abcde" do not.
bool IsEditionPrefix(std::string_view text) {
  return text.size() == 5 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Reports the faults of one settings file: to the caller's list and to the log.
class FaultSink {
 public:
  FaultSink(std::string_view fileName, std::vector<std::string>* faults)
      : fileName_(fileName), faults_(faults) {}

  // `place` is "LINE:COLUMN" or empty.
  void Report(std::string_view place, std::string_view what) const {
    // With a place the line reads "FILE:1:1: expected an object; the file is ignored"; without one
    // the name is followed directly by ": " and the text.
    std::string line(fileName_);
    if (!place.empty()) {
      line += ":";
      line += place;
    }
    line += ": ";
    line += what;
    ReportLine(line);
  }

  // A whole line that names the file itself.
  void ReportLine(const std::string& line) const {
    // The shipped file's faults break the install and are told by its loader, as errors.
    if (faults_)
      faults_->push_back(line);
    else
      engine::LogWarning("store settings: " + line);
  }

 private:
  // A view, not a copy: the name given to the constructor must outlive the sink, as it does within
  // one `Apply` call.
  std::string_view fileName_;
  std::vector<std::string>* faults_;
};

// Copies the fields of one JSON object into the settings. An absent field leaves its target as it
// was, which lets the override replace only what it names; a field of the wrong type is reported
// and leaves the target alone too.
class FieldReader {
 public:
  FieldReader(const FaultSink& sink, std::string path) : sink_(sink), path_(std::move(path)) {}

  // An empty text counts as a value, so a field given as "" clears what an earlier file set.
  void Text(const json& object, const char* name, std::string* target) const {
    if (!object.contains(name)) return;
    const json& value = object.at(name);
    if (!value.is_string()) {
      Fault(name, "expected a text");
      return;
    }
    *target = value.get<std::string>();
  }

  // The count and all three types are checked before the first copy, so a bad entry cannot leave a
  // mix of old and new links.
  void Links(const json& object, const char* name, std::array<std::string, 3>* target) const {
    if (!object.contains(name)) return;
    const json& value = object.at(name);
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); })) {
      Fault(name, "expected three texts");
      return;
    }
    for (std::size_t i = 0; i < 3; ++i) (*target)[i] = value[i].get<std::string>();
  }

  void Ids(const json& object, StoreIds* ids) const {
    Links(object, "social_link", &ids->social_link);
    Text(object, "fbAppId", &ids->fbAppId);
    Text(object, "twKey", &ids->twKey);
    Text(object, "twSecret", &ids->twSecret);
    Text(object, "review_link", &ids->review_link);
    Text(object, "google_accountid", &ids->google_accountid);
    Text(object, "flurry_key", &ids->flurry_key);
    Text(object, "vungleAppId", &ids->vungleAppId);
    Text(object, "rewardedVideoAppId", &ids->rewardedVideoAppId);
    Text(object, "moneytappId", &ids->moneytappId);
    Text(object, "chartboostAppId", &ids->chartboostAppId);
    Text(object, "chartboostAppSignature", &ids->chartboostAppSignature);
    Text(object, "adColonyAppId", &ids->adColonyAppId);
    Text(object, "adColonyZoneId", &ids->adColonyZoneId);
  }

  // Names the field, never its value (a value may be a secret).
  void Fault(std::string_view field, std::string_view what) const {
    // Path "stores.other" and field "twKey" give "field stores.other.twKey: expected a text; the
    // value is ignored". At the top level the path is empty and the dot is left out.
    std::string line = "field ";
    line += path_;
    if (!path_.empty()) line += ".";
    line += field;
    line += ": ";
    line += what;
    line += "; the value is ignored";
    sink_.Report("", line);
  }

 private:
  // Held by reference: the sink must outlive the reader, so `Apply` makes its sink first.
  const FaultSink& sink_;
  std::string path_;
};

struct LoadedSettings {
  StoreConfig config;
  StoreSettings settings;
};

// An empty optional means "not loaded yet"; `Unload` returns it to that state.
std::optional<LoadedSettings>& Loaded() {
  static std::optional<LoadedSettings> loaded;
  return loaded;
}

// The shipped file goes first so that the override lands on top of it. `valid` and `errors` are
// settled by then, and the override's faults go to the log instead, so the override can neither
// break nor repair the validity of the configuration.
StoreConfig LoadConfig() {
  StoreConfig config = StoreConfig::ReadShipped(engine::DataRoot());
  const auto overridePath = engine::PersistentDataPath() / kOverrideName;
  // With an error code `exists` answers false on a failed check instead of throwing, and the
  // override is then skipped.
  std::error_code ec;
  if (std::filesystem::exists(overridePath, ec)) {
    std::string error;
    if (auto text = engine::JsonText::ReadFile(overridePath, error)) {
      config.Apply(*text, overridePath.string(), StoreConfig::Source::OPERATOR);
    } else {
      engine::LogWarning("store settings: " + error + "; ignored");
    }
  }
  for (const std::string& error : config.errors) engine::LogError("store settings: " + error);
  return config;
}

// Everything is built in a local and moved into place at the end, so an exception on the way
// leaves nothing loaded and the next call starts afresh.
const LoadedSettings& Settings() {
  auto& loaded = Loaded();
  if (!loaded) {
    LoadedSettings built;
    built.config = LoadConfig();
    engine::Log("constructor Kelto_Platform");
    // The config is passed in directly: `SettingsFor` must not use the getters, because `loaded`
    // is still empty here and they would enter this function again without end.
    built.settings = Kelto_Platform::SettingsFor(Kelto_Platform::current, built.config);
    loaded = std::move(built);
  }
  return *loaded;
}

}  // namespace

// Faults are gathered in `errors` instead of being logged, which leaves the caller to decide how
// to tell them.
StoreConfig StoreConfig::ReadShipped(const std::filesystem::path& dataRoot) {
  StoreConfig config;
  const std::string fileName = (dataRoot / kSettingsResource).string();
  std::string error;
  if (auto text = engine::JsonText::ReadFile(dataRoot / kSettingsResource, error)) {
    config.Apply(*text, fileName, Source::SHIPPED, &config.errors);
  } else {
    config.errors.push_back(error);
  }
  // Checked only when nothing else failed, because `Apply` has already reported a malformed
  // prefix: "ABC" gives one fault, not two. What is caught here is a file without the field.
  if (config.errors.empty() && !IsEditionPrefix(config.prefix)) {
    config.errors.push_back(fileName +
                            ": field prefix: missing; the edition prefix is five lower-case "
                            "letters");
  }
  // One fault in any field is enough, even in one that may be left out, such as `score_server`.
  config.valid = config.errors.empty();
  return config;
}

// Lays one file's fields over the values already held, so the order of calls decides which file
// wins. False means that nothing was applied; true means only that the text was a JSON object,
// since single fields may still have been refused and reported.
bool StoreConfig::Apply(std::string_view text, std::string_view fileName, Source source,
                        std::vector<std::string>* faults) {
  const FaultSink sink(fileName, faults);
  std::string error;
  std::optional<json> parsed =
      engine::JsonText::Parse(std::string(text), std::string(fileName), error);
  if (!parsed) {
    // The text last read may be a secret of the operator's: it is left out.
    if (size_t last = error.find("; last read: "); last != std::string::npos) {
      // Cuts from the marker up to the next "; expected", or to the end if there is none: "A; last
      // read: B; expected C" becomes "A; expected C".
      const size_t next = error.find("; expected", last);
      error.erase(last, next == std::string::npos ? std::string::npos : next - last);
    }
    sink.ReportLine(error + "; the file is ignored");
    return false;
  }
  const json& root = *parsed;
  if (!root.is_object()) {
    sink.Report("1:1", "expected an object; the file is ignored");
    return false;
  }
  const FieldReader top(sink, "");
  const bool shipped = source == Source::SHIPPED;
  // The prefix signs every save and the achievement ids name the player's achievements at the
  // store: a copy in the player's folder must not change either.
  for (const char* fixed : {"prefix", "achievement_ids"}) {
    // This only reports; the blocks below test `shipped` again to keep the value out. The file's
    // other fields still apply.
    if (!shipped && root.contains(fixed)) top.Fault(fixed, "only the shipped settings set it");
  }
  if (shipped && root.contains("prefix")) {
    const json& value = root.at("prefix");
    if (value.is_string() && IsEditionPrefix(value.get<std::string>())) {
      prefix = value.get<std::string>();
    } else {
      top.Fault("prefix", "expected five lower-case letters");
    }
  }
  if (root.contains("review_level_numbers")) {
    const json& value = root.at("review_level_numbers");
    // The integer test comes first, so 2.5 is refused before any conversion, and the upper bound
    // keeps each number within `int` for the copy below.
    const auto isLevelNumber = [](const json& v) {
      return v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= 100000;
    };
    // The list is taken whole or not at all: [3, 0, 8] leaves the earlier list in place. An empty
    // list passes and clears it.
    if (value.is_array() && std::all_of(value.begin(), value.end(), isLevelNumber)) {
      review_level_numbers = value.get<std::vector<int>>();
    } else {
      top.Fault("review_level_numbers", "expected a list of level numbers (1 or more)");
    }
  }
  if (root.contains("score_server")) {
    const json& value = root.at("score_server");
    // An empty text is accepted without asking `AddressAllowed`; any other text must pass it, or
    // the earlier address stays.
    const bool address =
        value.is_string() && (value.get<std::string>().empty() ||
                              engine::HttpService::AddressAllowed(value.get<std::string>(), false));
    if (address) {
      scoreServer = value.get<std::string>();
    } else {
      top.Fault("score_server", "expected an https:// address or an empty text");
    }
  }
  if (root.contains("stores")) {
    const json& stores = root.at("stores");
    if (!stores.is_object()) {
      top.Fault("stores", "expected an object");
    } else {
      // Ties each section name to the member it fills. A section under another name is passed over
      // without a report.
      const std::pair<const char*, StoreIds*> sections[] = {
          {"AndroidPlayMarket", &playMarket},
          {"AndroidAlternative", &alternative},
          {"AndroidAmazone", &amazon},
          {"other", &other},
      };
      for (const auto& [name, ids] : sections) {
        if (!stores.contains(name)) continue;
        const json& section = stores.at(name);
        if (!section.is_object()) {
          FieldReader(sink, "stores").Fault(name, "expected an object");
          // A bad section costs only itself; the remaining ones are still read.
          continue;
        }
        FieldReader(sink, std::string("stores.") + name).Ids(section, ids);
      }
    }
  }
  if (shipped && root.contains("achievement_ids")) {
    const json& value = root.at("achievement_ids");
    if (!value.is_object()) {
      top.Fault("achievement_ids", "expected an object");
    } else {
      const FieldReader reader(sink, "achievement_ids");
      // Ids are set one by one, so an entry that is not a text is reported and the others are
      // kept.
      for (const auto& [name, id] : value.items()) {
        if (!id.is_string()) {
          reader.Fault(name, "expected a text");
          continue;
        }
        achievementIds[name] = id.get<std::string>();
      }
    }
  }
  return true;
}

// Works from its arguments alone. Fields that a platform is not given keep the defaults of
// `StoreSettings`.
StoreSettings Kelto_Platform::SettingsFor(PLATFORM platform, const StoreConfig& config) {
  const bool play = platform == PLATFORM::AndroidPlayMarket;
  const bool china = platform == PLATFORM::AndroidChina;
  const bool alternative = platform == PLATFORM::AndroidAlternative;
  const bool amazon = platform == PLATFORM::AndroidAmazone;
  // `AndroidChina` and every platform not named above fall through to the "other" section.
  const StoreIds& ids = play          ? config.playMarket
                        : alternative ? config.alternative
                        : amazon      ? config.amazon
                                      : config.other;
  StoreSettings s;
  // The alternative edition takes the play-store links here, although its own section can hold
  // some, while its `fbAppId` and `twKey` below do come from its own section.
  if (play || alternative) s.social_link = config.playMarket.social_link;
  if (amazon) s.social_link = config.amazon.social_link;
  if (!china) {
    s.fbAppId = ids.fbAppId;
    s.twKey = ids.twKey;
    s.twSecret = ids.twSecret;
  }
  if (play || amazon) s.review_link = ids.review_link;
  // Other platforms do not receive the prefix, even though the shipped file must contain one for
  // the configuration to be valid.
  if (play || alternative || amazon) {
    s.google_accountid = ids.google_accountid;
    s.prefix = config.prefix;
    s.flurry_key = ids.flurry_key;
  }
  s.isGameCenter = play || amazon;
  s.isShopCoins = !china;
  s.review_level_numbers = config.review_level_numbers;
  // The alternative edition shares the video and interstitial ids of the play-store edition.
  if (play || alternative) {
    s.vungleAppId = config.playMarket.vungleAppId;
    s.rewardedVideoAppId = config.playMarket.rewardedVideoAppId;
    s.moneytappId = config.playMarket.moneytappId;
    s.chartboostAppId = config.playMarket.chartboostAppId;
    s.chartboostAppSignature = config.playMarket.chartboostAppSignature;
  }
  // A platform has one value, so this block and the one above never both run, and the Chartboost
  // fields are assigned at most once.
  if (amazon) {
    s.chartboostAppId = ids.chartboostAppId;
    s.chartboostAppSignature = ids.chartboostAppSignature;
    s.adColonyAppId = ids.adColonyAppId;
    s.adColonyZoneId = ids.adColonyZoneId;
  }
  return s;
}

// The values as read from the files, before any choice by platform. Like `settings`, it loads them
// on first use.
const StoreConfig& Kelto_Platform::config() {
  return Settings().config;
}

const StoreSettings& Kelto_Platform::settings() {
  return Settings().settings;
}

// Speaks for the shipped file only; a faulty override does not turn it false.
bool Kelto_Platform::configurationValid() {
  return config().valid;
}

const std::vector<std::string>& Kelto_Platform::configurationErrors() {
  return config().errors;
}

// Destroys the kept copy, so references handed out by the getters must not be used afterwards. The
// next getter reads both files again and sees changes made to them.
void Kelto_Platform::Unload() {
  Loaded().reset();
}

// An unknown name gives an empty text, which a caller cannot tell from an id stored as empty. The
// answer is a copy and outlives `Unload`.
std::string Kelto_Platform::achievementId(std::string_view achievementName) {
  const auto& ids = config().achievementIds;
  auto it = ids.find(std::string(achievementName));
  return it == ids.end() ? std::string() : it->second;
}

// Assigned for the play-store, alternative and Amazon editions only; callers must check for a
// value before reading the links.
const std::optional<std::array<std::string, 3>>& Kelto_Platform::social_link() {
  return settings().social_link;
}
const std::string& Kelto_Platform::fbAppId() {
  return settings().fbAppId;
}
const std::string& Kelto_Platform::twKey() {
  return settings().twKey;
}
const std::string& Kelto_Platform::twSecret() {
  return settings().twSecret;
}
const std::string& Kelto_Platform::review_link() {
  return settings().review_link;
}
const std::string& Kelto_Platform::google_accountid() {
  return settings().google_accountid;
}
// Taken from the config, not the platform's settings, so the address is the same on every
// platform.
const std::string& Kelto_Platform::score_server() {
  return config().scoreServer;
}
const std::string& Kelto_Platform::prefix() {
  return settings().prefix;
}
bool Kelto_Platform::isGameCenter() {
  return settings().isGameCenter;
}
bool Kelto_Platform::isShopCoins() {
  return settings().isShopCoins;
}
const std::string& Kelto_Platform::flurry_key() {
  return settings().flurry_key;
}
const std::vector<int>& Kelto_Platform::review_level_numbers() {
  return settings().review_level_numbers;
}
// `SettingsFor` does not assign this flag, nor `buyLink`, `googlePlayId`, `mopubId` and the two
// Tapjoy values, so they read as the defaults of `StoreSettings`.
bool Kelto_Platform::isStandAlone() {
  return settings().isStandAlone;
}
const std::string& Kelto_Platform::buyLink() {
  return settings().buyLink;
}
const std::optional<std::string>& Kelto_Platform::googlePlayId() {
  return settings().googlePlayId;
}
// Assigned only for the play-store and alternative editions, both from the play-store section.
const std::optional<std::string>& Kelto_Platform::vungleAppId() {
  return settings().vungleAppId;
}
const std::optional<std::string>& Kelto_Platform::rewardedVideoAppId() {
  return settings().rewardedVideoAppId;
}
const std::optional<std::vector<std::string>>& Kelto_Platform::mopubId() {
  return settings().mopubId;
}
const std::optional<std::string>& Kelto_Platform::moneytappId() {
  return settings().moneytappId;
}
const std::string& Kelto_Platform::chartboostAppId() {
  return settings().chartboostAppId;
}
const std::string& Kelto_Platform::chartboostAppSignature() {
  return settings().chartboostAppSignature;
}
// Assigned for the Amazon edition only, as is the zone id below.
const std::string& Kelto_Platform::adColonyAppId() {
  return settings().adColonyAppId;
}
const std::string& Kelto_Platform::adColonyZoneId() {
  return settings().adColonyZoneId;
}
const std::optional<std::string>& Kelto_Platform::tapjoyAppId() {
  return settings().tapjoyAppId;
}
const std::optional<std::string>& Kelto_Platform::tapjoyAppSecret() {
  return settings().tapjoyAppSecret;
}
