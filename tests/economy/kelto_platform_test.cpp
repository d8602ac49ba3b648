/*
 * Checks how Kelto_Platform builds the settings of a store edition from the shipped store.json and
 * an optional store.json in the player's data folder. Faults in the shipped file make the install
 * invalid, while faults in the other copy are logged and leave the shipped values in place. The
 * tests write their files and set the data root before their first call to Kelto_Platform, since
 * the settings are read from there. The rules for other editions are tested through SettingsFor
 * with a configuration built by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"
#include "services/kelto_platform.h"

namespace {

class KeltoPlatformTest : public ::testing::Test {
 protected:
  // The host member exists before this body runs, so the root set here is the one in force. It
  // points at the source tree, which makes these tests read the real shipped settings.
  KeltoPlatformTest() { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }
  void WriteOverride(const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before anything reads it.
    std::ofstream(host.dataFolder() / "store.json") << text;
  }
  engine::TestHost host;
};

TEST_F(KeltoPlatformTest, ThePlayStoreEditionHasItsSettings) {
  EXPECT_EQ(Kelto_Platform::current, PLATFORM::AndroidPlayMarket);
  const std::string& prefix = Kelto_Platform::prefix();
  ASSERT_EQ(prefix.size(), 5u);
  EXPECT_TRUE(
      std::all_of(prefix.begin(), prefix.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
  EXPECT_TRUE(Kelto_Platform::isGameCenter());
  EXPECT_TRUE(Kelto_Platform::isShopCoins());
  ASSERT_TRUE(Kelto_Platform::social_link().has_value());
  for (const std::string& link : *Kelto_Platform::social_link()) EXPECT_FALSE(link.empty());
  EXPECT_FALSE(Kelto_Platform::review_link().empty());
  EXPECT_EQ(Kelto_Platform::review_level_numbers(),
            (std::vector<int>{4, 10, 20, 45, 60, 75, 90, 105, 120}));
  EXPECT_TRUE(Kelto_Platform::configurationValid());
  EXPECT_TRUE(Kelto_Platform::twSecret().empty());
  // The log belongs to this test's host, so the line shows that the settings were built during
  // this test.
  EXPECT_TRUE(host.log().Contains("constructor Kelto_Platform"));
}

// The running edition is fixed, so the others are reached by passing the platform in. Each block
// of the configuration gets its own marker text, which shows where a result was taken from.
TEST_F(KeltoPlatformTest, TheStoreRulesDecideWhatEachEditionHas) {
  StoreConfig config;
  config.prefix = "abcde";
  config.review_level_numbers = {4, 10};
  config.playMarket.social_link = {"p1", "p2", "p3"};
  config.playMarket.review_link = "play";
  config.playMarket.fbAppId = "fb-play";
  config.playMarket.vungleAppId = "vungle";
  config.amazon.social_link = {"a1", "a2", "a3"};
  config.amazon.adColonyAppId = "colony";
  config.alternative.fbAppId = "fb-alt";
  config.other.fbAppId = "fb-other";

  // This edition gets no links, no prefix and no coin shop, although the configuration has values
  // for other stores.
  const StoreSettings china = Kelto_Platform::SettingsFor(PLATFORM::AndroidChina, config);
  EXPECT_FALSE(china.social_link.has_value());
  EXPECT_EQ(china.fbAppId, "");
  EXPECT_EQ(china.review_link, "");
  EXPECT_EQ(china.prefix, "");
  EXPECT_FALSE(china.isShopCoins);
  EXPECT_FALSE(china.vungleAppId.has_value());

  // A mixture: links and the vungle id come from the Play block, the fb id from its own block, and
  // the review link stays empty.
  const StoreSettings alternative =
      Kelto_Platform::SettingsFor(PLATFORM::AndroidAlternative, config);
  EXPECT_EQ(alternative.social_link->at(0), "p1");
  EXPECT_EQ(alternative.fbAppId, "fb-alt");
  EXPECT_EQ(alternative.review_link, "");
  EXPECT_EQ(alternative.vungleAppId, "vungle");
  EXPECT_FALSE(alternative.isGameCenter);

  const StoreSettings amazon = Kelto_Platform::SettingsFor(PLATFORM::AndroidAmazone, config);
  EXPECT_EQ(amazon.social_link->at(0), "a1");
  EXPECT_EQ(amazon.adColonyAppId, "colony");
  EXPECT_TRUE(amazon.isGameCenter);
  EXPECT_EQ(amazon.prefix, "abcde");

  // 42 is no named platform; it must end in the same fallback as Win and UNKNOWN, which takes its
  // fb id from the other block and keeps the coin shop.
  for (PLATFORM other : {PLATFORM::Win, PLATFORM::UNKNOWN, static_cast<PLATFORM>(42)}) {
    const StoreSettings s = Kelto_Platform::SettingsFor(other, config);
    EXPECT_FALSE(s.social_link.has_value());
    EXPECT_EQ(s.prefix, "");
    EXPECT_FALSE(s.isGameCenter);
    EXPECT_TRUE(s.isShopCoins);
    EXPECT_EQ(s.fbAppId, "fb-other");
  }
  // Runs over raw numbers, named or not. The condition tests whether the four ids are present at
  // all, so even an empty text would fail it, and the review levels must not depend on the
  // edition.
  for (int p = -1; p <= 9; ++p) {
    const StoreSettings s = Kelto_Platform::SettingsFor(static_cast<PLATFORM>(p), config);
    EXPECT_FALSE(s.googlePlayId || s.tapjoyAppId || s.tapjoyAppSecret || s.mopubId) << p;
    EXPECT_EQ(s.review_level_numbers, config.review_level_numbers);
  }
}

TEST_F(KeltoPlatformTest, AFileInTheDataFolderOverridesTheOperatorsIdsFieldByField) {
  // One file mixes an accepted field, one of the wrong type and two that may not be overridden.
  // Each is judged by itself, so the bad ones do not cost the good one.
  WriteOverride(R"({"stores": {"AndroidPlayMarket": {"fbAppId": "123456789012345",
                   "twSecret": 12345}}, "prefix": "abcde",
                   "achievement_ids": {"TOMATO": "NOT-OK"}})");
  EXPECT_EQ(Kelto_Platform::fbAppId(), "123456789012345");
  EXPECT_TRUE(Kelto_Platform::twSecret().empty());
  EXPECT_TRUE(host.log().Contains("field stores.AndroidPlayMarket.twSecret: expected a text"));
  // The edition prefix signs every save and the achievement ids name the player's records:
  // only the shipped settings set them.
  EXPECT_EQ(Kelto_Platform::prefix(), "mrwfl");
  EXPECT_EQ(Kelto_Platform::achievementId("TOMATO"), "MRWFL-ACH-00000000");
  EXPECT_TRUE(host.log().Contains("field prefix: only the shipped settings set it"));
  EXPECT_TRUE(host.log().Contains("field achievement_ids: only the shipped settings set it"));
  EXPECT_TRUE(Kelto_Platform::configurationValid());
  // A value from a settings file never reaches the log.
  EXPECT_FALSE(host.log().Contains("12345"));
  EXPECT_FALSE(host.log().Contains("NOT-OK"));
}

TEST_F(KeltoPlatformTest, ABrokenOverrideIsReportedWithItsPlaceAndIgnored) {
  // The fault is on the third line after two spaces, hence 3:3 for line and column. Unlike a
  // single bad field, a syntax error discards the whole file.
  WriteOverride("{\n  \"stores\": {},\n  oops\n}\n");
  EXPECT_EQ(Kelto_Platform::prefix(), "mrwfl");
  EXPECT_TRUE(host.log().Contains("store.json:3:3: not valid JSON"));
  EXPECT_TRUE(host.log().Contains("the file is ignored"));
  EXPECT_TRUE(Kelto_Platform::configurationValid());
}

// Shipped settings that are missing or damaged make a broken install, each fault named with
// its file and place; an operator's copy with the same fault is only ignored.
struct BrokenSettings {
  const char* name;
  std::optional<std::string> text;  // none: no file at all
  // A part of the expected message; the full one begins with the path of the file.
  const char* error;
};

class BrokenShippedSettingsTest : public ::testing::TestWithParam<BrokenSettings> {};

TEST_P(BrokenShippedSettingsTest, TheInstallIsBrokenAndTheFaultNamed) {
  engine::TestHost host;
  // A subfolder keeps the shipped file apart from the override, which would be store.json directly
  // in the data folder.
  const auto root = host.dataFolder() / "data";
  std::filesystem::create_directories(root / "settings");
  if (GetParam().text) std::ofstream(root / "settings" / "store.json") << *GetParam().text;
  engine::SetDataRoot(root);
  EXPECT_FALSE(Kelto_Platform::configurationValid());
  ASSERT_EQ(Kelto_Platform::configurationErrors().size(), 1u);
  const std::string& error = Kelto_Platform::configurationErrors()[0];
  // Searching backwards from position 0 can match only at the start, so this requires the message
  // to begin with the full path.
  EXPECT_EQ(error.rfind((root / "settings" / "store.json").string(), 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  EXPECT_TRUE(host.log().Contains(GetParam().error));
}

// The huge numbers are valid JSON but exceed the range of a double. In huge_real the leading space
// and the key put the number at column 27; in huge_integer there is no leading space but a 4 comes
// first, which gives column 29.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenShippedSettingsTest,
    ::testing::Values(BrokenSettings{"missing", std::nullopt, ": cannot be read"},
                      BrokenSettings{"not_json", "{\n  \"prefix\": \"mrwfl\",\n  oops\n}\n",
                                     "store.json:3:3: not valid JSON"},
                      BrokenSettings{"huge_real",
                                     "{\"prefix\": \"mrwfl\",\n \"review_level_numbers\": [1e999]}",
                                     "store.json:2:27: the number 1e999 is too large"},
                      BrokenSettings{"huge_integer",
                                     "{\"prefix\": \"mrwfl\",\n\"review_level_numbers\": [4, 1" +
                                         std::string(399, '0') + "]}",
                                     "store.json:2:29: the number 1000"},
                      BrokenSettings{"bad_prefix", "{\"prefix\": \"MRWFL\"}",
                                     "field prefix: expected five lower-case letters"},
                      BrokenSettings{"no_prefix", "{}", "field prefix: missing"},
                      BrokenSettings{"bad_field", "{\"prefix\": \"mrwfl\", \"stores\": 3}",
                                     "field stores: expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeltoPlatformTest, AHugeNumberInTheOperatorsCopyIsReportedWithItsPlace) {
  WriteOverride("{\"review_level_numbers\": [4, " + std::string(400, '9') + "]}");
  EXPECT_TRUE(Kelto_Platform::configurationValid());
  // Nine is the length of the shipped list, so not even the readable 4 from the operator's copy
  // was taken over.
  EXPECT_EQ(Kelto_Platform::review_level_numbers().size(), 9u);
  EXPECT_TRUE(host.log().Contains("store.json:1:30: the number 999"));
  EXPECT_TRUE(host.log().Contains("is too large"));
}

}  // namespace
