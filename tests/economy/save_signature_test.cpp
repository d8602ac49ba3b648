/*
 * Checks how the wallet is signed, verified and repaired. The wallet turns its fields into one
 * canonical text, and the "hash" key holds an MD5 digest over that text, the install id and an
 * edition prefix. The tests edit the store behind the wallet's back and call Restart, so that the
 * next wallet call loads and judges the edited values. A state that fails the check is wiped and
 * signed anew, while an older signature form and an unsigned first-run state are accepted and
 * re-signed. The digest itself is checked first against known answers.
 */
#include <functional>

#include "economy/md5_digest.h"
#include "economy_fixture.h"
#include "services/kelto_platform.h"

namespace {

constexpr const char* kFirstRunHash = "ae0f3a30090e753a05c8dbaf98420994";
// Fields in order: three specs, coins and medals joined by a dash, the lives instant, eight
// upgrade levels, the double-coins flag and a row of binary flags. The values follow from
// SetEveryField; the 5 medals, for example, are the first run's 2 plus 3.
constexpr const char* kFullText =
    "3*0*7*1234-5*638400048000000000*2*1*0*2*1*0*2*1*True*1110000001*";
constexpr const char* kFullHash = "df876d3da0bc08fe9695b63908250277";
// The full state signed in the older variant (no device id).
constexpr const char* kFullOlderHash = "85057d1eec410db1a12f9bc25924c832";

// Sets every field of the wallet away from its first-run value.
void SetEveryField() {
  // Specs start at -1, so the three calls leave 3, 0 and 7, as the canonical text shows.
  Upgrade::AddSpec(0, 4);
  Upgrade::AddSpec(1, 1);
  Upgrade::AddSpec(2, 8);
  Upgrade::AddCoins(1234);
  Upgrade::AddMedals(3);
  // Lives are not stored as a count: spending them moves the maxLifesTime instant, which is the
  // field that enters the signed text.
  Upgrade::SpendLife();
  Upgrade::SpendLife();
  const int levels[8] = {2, 1, 0, 2, 1, 0, 2, 1};
  for (int e = 0; e < 8; ++e) Upgrade::SetValue(static_cast<UPGRADE_ENTITY>(e), levels[e]);
  Upgrade::AddDamage();
  for (int location = 0; location < 3; ++location) Upgrade::UnlockLocation(location);
  Upgrade::setDoubleCoins(true);
}

bool IsWiped() {
  // A wiped wallet differs from a first run: specs and levels are 0 instead of -1, and medals are
  // 0 instead of 2. These checks therefore also tell the two states apart.
  for (int id = 0; id < 3; ++id)
    if (Upgrade::GetSpec(id) != 0) return false;
  for (int e = 0; e < 8; ++e)
    if (Upgrade::GetValue(static_cast<UPGRADE_ENTITY>(e), 0) != 0) return false;
  return Upgrade::GetCoins() == 0 && Upgrade::GetMedals() == 0 && Upgrade::GetLifes() == 5 &&
         !Upgrade::doubleCoins() && !Upgrade::WasLocationUnlocked(1);
}

using SignatureTest = EconomyTest;

TEST(Md5DigestTest, KnownAnswer) {
  Md5Digest md5;
  EXPECT_EQ(md5.Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Parts are hashed as if joined, so the split doesn't matter. Using the same object again also
  // shows that no state is left over from the call before.
  EXPECT_EQ(md5.Hex("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5.Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5.Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(md5.Hex("1234567890123456789012345678901234567890",
                    "1234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  // Lengths about the padding's and the blocks' edges.
  const std::pair<std::size_t, const char*> runs[] = {
      {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
      {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
      {65, "c743a45e0d2e6a95cb859adae0248435"}, {119, "8a7bd0732ed6a28ce75f6dabc90e1613"},
      {120, "5f61c0ccad4cac44c75ff505e1f1e537"}};
  // MD5 adds one marker byte and an 8-byte length to fill 64-byte blocks. 55 + 1 + 8 = 64 just
  // fits in one block, while 56 spills into a second; 119 and 120 repeat that edge one block
  // later.
  for (const auto& [length, digest] : runs)
    EXPECT_EQ(md5.Hex(std::string(length, 'a')), digest) << length << " bytes";
}

TEST_F(SignatureTest, FirstRunWritesTheDefaultsSignedAtOnce) {
  EXPECT_EQ(Upgrade::uid(), kTestInstallId);
  // Reading the text is enough to make the wallet write its defaults and their signature; no
  // change has to be made first.
  EXPECT_EQ(Upgrade::_TH(), Upgrade::kFirstRunText);
  EXPECT_EQ(prefs().GetString("hash"), kFirstRunHash);
  EXPECT_EQ(prefs().values().size(), 20u);  // nineteen wallet keys and the signature
  EXPECT_EQ(Upgrade::GetMedals(), 2);
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_EQ(Upgrade::GetSpec(1), -1);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS, 0), -1);
  EXPECT_EQ(Upgrade::GetLifes(), 5);
}

TEST_F(SignatureTest, EveryFieldSetGivesItsCanonicalTextAndDigest) {
  SetEveryField();
  EXPECT_EQ(Upgrade::_TH(), kFullText);
  EXPECT_EQ(prefs().GetString("hash"), kFullHash);
  // The flag true asks for the older form, which leaves out the install id; false gives the form
  // now written.
  EXPECT_EQ(Upgrade::GetMd5Hash(kFullText, true), kFullOlderHash);
}

TEST_F(SignatureTest, AnUnchangedStoreIsNeitherRewrittenNorFlushed) {
  SetEveryField();
  // The counting store takes over after the state is written, so it sees only what loading does.
  // Loading a correctly signed wallet must not cost a save.
  CountingPrefStore& store = RestartCounting();
  EXPECT_EQ(Upgrade::_TH(), kFullText);
  EXPECT_EQ(store.saves, 0);
}

// One edit of a fully set, signed store, and whether the next start is expected to wipe the wallet
// because of it.
struct Tampering {
  const char* name;
  std::function<void(engine::PrefStore&)> edit;
  bool wiped;
};

class SignatureTamperingTest : public EconomyTest,
                               public ::testing::WithParamInterface<Tampering> {};

TEST_P(SignatureTamperingTest, NextStartJudgesTheEditedStore) {
  SetEveryField();
  GetParam().edit(prefs());
  // Without the restart the wallet would go on using the values it has in memory, and the edit
  // would not be judged.
  Restart();
  // The wallet calls inside IsWiped load the edited store, so the signature read below is the one
  // written after the judgement.
  EXPECT_EQ(IsWiped(), GetParam().wiped) << Upgrade::_TH();
  // Either way the store is left signed.
  EXPECT_EQ(prefs().GetString("hash"), Upgrade::GetMd5Hash(Upgrade::_TH(), false));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SignatureTamperingTest,
    ::testing::Values(
        Tampering{"coins_raised", [](engine::PrefStore& p) { p.SetInt("coins", 999999); }, true},
        Tampering{"level_raised", [](engine::PrefStore& p) { p.SetInt("upgrade_CORN", 2); }, true},
        Tampering{"lives_refilled", [](engine::PrefStore& p) { p.SetString("maxLifesTime", "0"); },
                  true},
        Tampering{"hash_deleted", [](engine::PrefStore& p) { p.DeleteKey("hash"); }, true},
        Tampering{"coins_raised_and_medals_deleted",
                  [](engine::PrefStore& p) {
                    p.SetInt("coins", 999999);
                    p.DeleteKey("medals");
                  },
                  true},
        Tampering{"hash_upper_case",
                  [](engine::PrefStore& p) {
                    // The signature is compared with regard to case, unlike the gadget record's,
                    // so the same digest in capitals fails.
                    std::string hash = p.GetString("hash");
                    for (char& c : hash) c = static_cast<char>(std::toupper(c));
                    p.SetString("hash", hash);
                  },
                  true},
        Tampering{"older_variant",
                  [](engine::PrefStore& p) { p.SetString("hash", kFullOlderHash); }, false},
        Tampering{"signed_without_prefix",
                  [](engine::PrefStore& p) {
                    // Text and install id are both right here, and only the edition prefix is left
                    // empty, which shows that the prefix is part of what is signed.
                    p.SetString("hash", Md5Digest().Hex(kFullText, kTestInstallId, ""));
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignatureTest, OlderVariantIsReSignedWithTheInstallId) {
  SetEveryField();
  prefs().SetString("hash", kFullOlderHash);
  Restart();
  EXPECT_EQ(Upgrade::_TH(), kFullText);
  EXPECT_EQ(prefs().GetString("hash"), kFullHash);
}

TEST_F(SignatureTest, FirstRunStateWithoutItsHashIsKeptAndSigned) {
  // This read makes the wallet write its signed defaults, so that there is a hash to delete.
  Upgrade::GetCoins();
  prefs().DeleteKey("hash");
  // A missing hash is forgiven only for first-run values; with other values, as in the
  // hash_deleted case, it leads to a wipe.
  Restart();
  EXPECT_EQ(Upgrade::GetMedals(), 2);
  EXPECT_EQ(Upgrade::GetSpec(0), -1);
  EXPECT_EQ(prefs().GetString("hash"), kFirstRunHash);
}

TEST_F(SignatureTest, WipeIsLoggedWithoutTheSignature) {
  SetEveryField();
  prefs().SetInt("coins", 999999);
  Restart();
  EXPECT_TRUE(IsWiped());
  EXPECT_TRUE(host.log().Contains("save signature does not match"));
  // The log may report the mismatch but must not give away the signature that was stored.
  EXPECT_FALSE(host.log().Contains(kFullHash));
}

TEST_F(SignatureTest, UnparsableInstantIsDroppedAsNowAndTheWalletJudged) {
  Upgrade::GetCoins();
  prefs().SetString("maxLifesTime", "tomorrow");
  Restart();
  // Text that can't be parsed is replaced by the clock's present time, which the host holds at
  // kTestNow.
  EXPECT_EQ(Upgrade::maxLifesTime(), kTestNow);
  EXPECT_TRUE(host.log().Contains("\"maxLifesTime\" dropped"));
  EXPECT_EQ(Upgrade::GetLifes(), 5);
}

TEST_F(SignatureTest, SettingACurrencyToItsValueRaisesNoEvent) {
  int calls = 0;
  // Loads the wallet before the listener is added, so that only the two AddCoins calls can be
  // counted.
  Upgrade::GetCoins();
  const auto listener = Upgrade::onChangeCoins.Subscribe([&](int) { ++calls; });
  Upgrade::AddCoins(0);
  EXPECT_EQ(calls, 0);
  Upgrade::AddCoins(5);
  EXPECT_EQ(calls, 1);
  // The listener holds a reference to the local counter, so it has to be gone before the test
  // returns.
  Upgrade::onChangeCoins.Unsubscribe(listener);
}

TEST_F(SignatureTest, GadgetRecordVerifiesInEitherCaseAndAFaultyOneIsReset) {
  Upgrade::TakeGadget(UPGRADE_ENTITY::CORN);
  EXPECT_TRUE(Upgrade::IsGadget(UPGRADE_ENTITY::CORN));
  std::string record = prefs().GetString(Upgrade::GADGET_KEY);
  for (char& c : record) c = static_cast<char>(std::toupper(c));
  // Changed in the store without a restart and still seen by the next call, so the gadget record
  // is read afresh.
  prefs().SetString(Upgrade::GADGET_KEY, record);
  EXPECT_EQ(Upgrade::CountGadgetTaken(), 1);

  // The digest part doesn't match these digits. The whole record is then dropped, leaving all 7
  // gadgets untaken.
  prefs().SetString(Upgrade::GADGET_KEY, "00100000-" + std::string(32, '0'));
  EXPECT_FALSE(Upgrade::IsGadget(UPGRADE_ENTITY::CORN));
  EXPECT_EQ(Upgrade::CountGadgetNotTaken(), 7);
  EXPECT_TRUE(host.log().Contains("\"gadget\" dropped"));
}

// Without the store settings there is no edition prefix to check or sign with: the wallet is
// neither wiped nor written.
TEST(SignatureWithoutSettingsTest, AMissingSettingsFileNeitherWipesNorWritesTheWallet) {
  engine::TestHost host;
  // The temporary stream closes at the end of this statement, so the id is completely on disk
  // before the wallet asks for it.
  std::ofstream(host.dataFolder() / "install_id") << kTestInstallId << "\n";
  host.clock().Set(kTestNow);
  // Nothing here creates this folder, so the store settings can't be found in it.
  engine::SetDataRoot(host.dataFolder() / "no-data");
  auto& prefs = engine::Prefs();
  prefs.SetInt("coins", 999999);
  prefs.SetString("hash", "edited");
  EXPECT_EQ(Upgrade::GetCoins(), 999999);
  // The change must not reach the store: with no prefix a valid signature can't be made, and
  // saving would replace the old one.
  Upgrade::AddCoins(1);
  EXPECT_FALSE(Kelto_Platform::configurationValid());
  EXPECT_TRUE(host.log().Contains("save signature not checked: the store settings are broken"));
  EXPECT_TRUE(host.log().Contains("wallet not saved"));
  EXPECT_EQ(prefs.GetInt("coins"), 999999);
  EXPECT_EQ(prefs.GetString("hash"), "edited");
}

}  // namespace
