// The standard dialogs as the menu scene builds them: the forms of the wait dialog and their
// answers, the busy box that the back key cannot dismiss, the success message's icons, the
// temporary-upgrade offer's badges and buttons, and the currency counters.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_test_support.h"
#include "screens/button_only_left.h"
#include "screens/currency_menu.h"
#include "screens/success_menu.h"
#include "screens/temp_upgrade_menu.h"
#include "screens/wait_menu.h"

using menu_test::MenuTest;

namespace {

// Opens the dialogs over a plain screen and checks which parts are visible, what they display and
// which answers come back. Show configures a dialog, and Confirm, the back key or another Show
// moves it on. Visibility is read from an object's own active flag: a null object counts as
// hidden, and an inactive parent is not noticed. Answers are appended to a vector, which exposes a
// missing, repeated or misordered one. The last test leaves the dialogs aside and follows the
// wallet's counters.
bool Shown(const engine::Object* o) {
  return o && o->activeSelf();
}

class Dialogs : public MenuTest {
 protected:
  BaseMenu& screen = Make("Screen", false);
  WaitMenu& wait = WaitMenu::Build(canvas(), "WaitMenu");
  std::vector<bool> answers;
  // The returned callback captures the fixture and appends, so several dialogs in one test can
  // share the same record.
  WaitMenu::Callback Record() {
    return [this](bool yes) { answers.push_back(yes); };
  }
};

}  // namespace

TEST_F(Dialogs, FormsShowTheirParts) {
  struct Form {
    const char* name;
    bool camoline, ok, no;
  };
  const Form forms[] = {{"busy box", true, false, false},
                        {"message", false, true, false},
                        {"question", false, true, true},
                        {"offer", true, true, true},
                        {"no-button panel", false, false, true}};
  screen.Open();
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    // The dialog is shown again without being closed in between, so Show has to switch parts off
    // as well as on. The busy box, for example, leaves camoline visible, and the message after it
    // must hide it.
    wait.Show("Caption", "Text", f.camoline, f.ok, f.no, &screen, nullptr);
    EXPECT_EQ("Caption", wait.caption->text);
    EXPECT_EQ(f.camoline, Shown(wait.camoline.get()));
    EXPECT_EQ(f.ok, Shown(&wait.okButton->object()));
    EXPECT_EQ(f.no, Shown(wait.noButton[0].get()));
    // The second entry is the counterpart of the first: it is visible exactly when the dialog has
    // no refusal button.
    EXPECT_EQ(!f.no, Shown(wait.noButton[1].get()));
    EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
    EXPECT_TRUE(Shown(&screen.object()));
  }
}

TEST_F(Dialogs, AnswersComeOnceAfterTheDialogClosed) {
  screen.Open();
  wait.Show("Q", "?", false, true, true, &screen, [this](bool yes) {
    answers.push_back(yes);
    EXPECT_FALSE(wait.object().activeSelf());  // closed before the answer
  });
  wait.Confirm();
  // The first Confirm has already used up the answer, so this one must add nothing.
  wait.Confirm();
  EXPECT_EQ(std::vector<bool>{true}, answers);

  wait.Show("Q", "?", false, true, true, &screen, Record());
  host.RunFrames(1);
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  // The back key counts as a refusal. The true at the front is left from the first dialog, as the
  // vector is not cleared.
  EXPECT_EQ((std::vector<bool>{true, false}), answers);
  EXPECT_TRUE(Shown(&screen.object()));
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
}

TEST_F(Dialogs, ABusyBoxIgnoresTheBackKeyUntilReplaced) {
  screen.Open();
  wait.Show("Wait", "...", true, false, false, &screen, Record());
  host.RunFrames(1);
  host.TapKey(engine::Key::Back);
  host.RunFrames(2);
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  EXPECT_TRUE(screen.object().activeSelf());  // nor did the press reach the screen
  EXPECT_TRUE(answers.empty());
  // Replacing the busy box discards its pending callback without an answer, which is why the
  // record ends with one element although two callbacks were handed over.
  wait.Show("Done", "", false, true, false, &screen, Record());
  wait.Confirm();
  EXPECT_EQ(std::vector<bool>{true}, answers);
}

TEST_F(Dialogs, AMessageWithoutBackMenuFallsBackToItsFixedOne) {
  wait.backMenu = &screen;
  // With no back menu passed, the one stored in the field is used. The callback is null too, so
  // Confirm must cope with having nobody to answer.
  wait.Show("Note", "", false, true, false, nullptr, nullptr);
  EXPECT_FALSE(screen.object().activeSelf());
  wait.Confirm();
  EXPECT_TRUE(screen.object().activeSelf());
}

TEST_F(Dialogs, SuccessIconsFollowTheKindAndValue) {
  SuccessMenu& success = SuccessMenu::Build(canvas());
  struct Case {
    SuccessMenu::SUCCESS_TYPE type;
    int value;
    std::optional<std::string> single;  // the single icon's picture, or the fighter layers
    std::string plant;
  };
  using T = SuccessMenu::SUCCESS_TYPE;
  // The order of the rows matters: the last one expects the artifact icon left by the row before
  // it, so a row inserted between them would change its result.
  const Case cases[] = {
      {T::COINS, 3, "icon_coins_chest", ""},
      {T::MEDALS, 0, "icon_medal", ""},
      {T::POWERUPS, 2, "icon_first_aid", ""},
      {T::PLANTS, 2, std::nullopt, "icon_pumpkin"},  // shop slot 2 is the pumpkin
      {T::PLANTS, 8, "icon_artifact", ""},
      {T::UNKNOWN, 0, "icon_artifact", ""},  // keeps the previous icons
  };
  for (const Case& c : cases) {
    // Packs kind and value into one number for the failure trace; the last two digits are the
    // value, so the two plant rows can be told apart.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.value);
    success.Show("Yay", "", nullptr, c.type, c.value, nullptr);
    EXPECT_TRUE(Shown(&success.okButton->object()));
    EXPECT_FALSE(Shown(success.noButton[0].get()));
    // A row without a single picture expects the layered form instead: the frame in layer 0 and
    // the plant in layer 1, with the single icon hidden.
    if (c.single) {
      EXPECT_TRUE(Shown(&success.coinsIcon->object()));
      EXPECT_EQ(*c.single, success.coinsIcon->sprite);
      EXPECT_FALSE(Shown(&success.plantIcons[1]->object()));
    } else {
      EXPECT_FALSE(Shown(&success.coinsIcon->object()));
      EXPECT_EQ(c.plant, success.plantIcons[1]->sprite);
      // The pumpkin is at its base level on a first run.
      EXPECT_EQ("plant_frame_0", success.plantIcons[0]->sprite);
    }
  }
}

TEST_F(Dialogs, TheTemporaryUpgradeOfferShowsItsBadgesAndButtons) {
  TempUpgradeMenu& offer = TempUpgradeMenu::Build(canvas());
  struct Case {
    int value;
    std::string price;
    bool oneBadge, ok, no, camoline;
  };
  // Value 0 selects the two-badge form with just the OK button. Values 1 and -1 both use one
  // badge, but only 1 comes with a price, a refusal button and camoline.
  const Case cases[] = {{0, "", false, true, false, false},
                        {1, "1200", true, true, true, true},
                        {-1, "", true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    offer.Show(2, c.value, c.price, nullptr, nullptr);  // the corn
    EXPECT_EQ("icon_corn", offer.plantIcon[0]->sprite);
    // The badge is the icon's parent, and its flag has to be asked directly because the icon's own
    // flag stays unaffected when the parent is switched off.
    EXPECT_EQ(c.oneBadge, Shown(offer.plantIcon[0]->object().parent()));
    EXPECT_EQ(!c.oneBadge, Shown(offer.plantIcon[1]->object().parent()));
    EXPECT_EQ(c.price, offer.description->text);
    EXPECT_EQ(c.ok, Shown(&offer.okButton->object()));
    EXPECT_EQ(c.no, Shown(offer.noButton[0].get()));
    EXPECT_EQ(c.camoline, Shown(offer.camoline.get()));
  }
}

TEST_F(MenuTest, CurrencyCountersFollowTheWalletAlsoWhileHidden) {
  auto& menu = Make<CurrencyMenu>("Map", false);
  menu.BuildCounters(menu.object());
  menu.Open();
  host.RunFrames(1);
  // The expected text is read from the wallet, so the test does not depend on the starting
  // balance.
  EXPECT_EQ(std::to_string(Upgrade::GetCoins()), menu.coinsCount->text);
  menu.SetActive(false);
  Upgrade::AddCoins(250);
  Upgrade::AddMedals(3);
  // No frame has run since the wallet changed, so the texts must be updated by the change itself
  // and not by a per-frame step of the hidden menu.
  EXPECT_EQ(std::to_string(Upgrade::GetCoins()), menu.coinsCount->text);
  EXPECT_EQ(std::to_string(Upgrade::GetMedals()), menu.medalsCount->text);
  // The menu reference is dead from here on. A listener that survived would be called by the next
  // AddCoins and write to a destroyed counter.
  host.world().DestroyImmediate(menu.object());
  Upgrade::AddCoins(1);  // no listener is left behind
}
