/*
 * Drives the screen at the end of a battle: it counts points and coins up, fills the stars, and
 * leads on to the map, a restart or the shop. Setup stores the result and picks the panel; Tick
 * then moves _phase from COINS_START, through STAMP_START for a new best, to END. OnDeactivate
 * followed by OnActivate jumps straight to the final figures, which cuts a running count-up short.
 * The ways to the map or a restart pass through ShowOffer, which shows a purchase offer first or
 * runs the given continuation at once.
 */
#include "screens/win_lose_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/level_end.h"
#include "content/battle_screen_texts.h"
#include "content/localization_kelto.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/application_statistics.h"
#include "economy/shop_desc.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/lives_refill.h"
#include "screens/menu_controller.h"
#include "screens/menu_look.h"
#include "screens/proposal_menu.h"
#include "screens/shop_menu.h"
#include "screens/shop_rows.h"
#include "screens/ui_look.h"
#include "screens/wait_menu.h"
#include "services/kiv_adv.h"
#include "services/review_kelto.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using ui_look::Place;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kLastLevel = 89;
constexpr int kTutorialShopLevel = 4;

std::string Battle(BATTLE_TEXT id) {
  return BattleScreenTexts::Get(id);
}

// The first line of a text (up to its first line break).
std::string FirstLine(const std::string& text) {
  // Without a line break find gives npos, and substr then returns the whole text.
  return text.substr(0, text.find('\n'));
}

// True only after winning the level with index 4 (shown to the player as 5) while the sunflower
// has no upgrade yet.
bool TutorialShop() {
  return GameLogic::levelLocationNumber() == kTutorialShopLevel &&
         Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, GameLogic::levelLocationNumber()) <= 0 &&
         GameLogic::isEnd() && !GameLogic::isLose();
}

}  // namespace

// --- The count-up's rules.

float WinLoseMenu::StarValue(int points, const std::array<int, 3>& t) {
  // The whole part counts the thresholds reached, the fraction is the way to the next. With
  // thresholds 100, 200 and 300, 50 points give 0.5, 150 give 1.5 and 250 give 2.5. From 300 on it
  // is 3.25, whose last quarter PointsAt uses for the points above the third threshold.
  const float p = static_cast<float>(points);
  if (points >= t[2]) return 3.25f;
  if (points >= t[1]) return 2 + (p - t[1]) / static_cast<float>(t[2] - t[1]);
  if (points >= t[0]) return 1 + (p - t[0]) / static_cast<float>(t[1] - t[0]);
  return t[0] > 0 ? p / static_cast<float>(t[0]) : 0;
}

// The inverse of StarValue: `a` is a place on the star scale, the result the points to show there.
// With thresholds 100, 200 and 300, 1.5 gives 100 + 0.5 * 100 = 150.
int WinLoseMenu::PointsAt(float a, int points, const std::array<int, 3>& t) {
  float v;
  if (a < 1) {
    v = a * static_cast<float>(t[0]);
  } else if (a < 3) {
    const int i = static_cast<int>(a);
    v = static_cast<float>(t[i - 1]) +
        (a - static_cast<float>(i)) * static_cast<float>(t[i] - t[i - 1]);
  } else {
    // `a` runs from 3 to 3.25 here, so the factor 4 stretches the quarter to a whole: with 300 as
    // the third threshold and 400 points, 3.25 gives 300 + 0.25 * 100 * 4 = 400.
    v = static_cast<float>(t[2]) + (a - 3) * static_cast<float>(points - t[2]) * 4;
  }
  return static_cast<int>(v);
}

// How full star `k` is while `v` points are shown; `starCount` is the final star value, not the
// current one.
float WinLoseMenu::StarFill(int k, float v, float starCount, const std::array<int, 3>& t) {
  const float from = k == 0 ? 0 : static_cast<float>(t[k - 1]);
  const float span = static_cast<float>(t[k]) - from;
  float fill = span > 0 ? (v - from) / span : 0;
  if (static_cast<float>(k) < starCount) {
    // c is the part of this star that will be filled at the end. A last star that is nearly full
    // or barely started is scaled so that it comes to rest visibly short of full or above empty.
    // If STAR_TRESHOLD were 0.1, c at 0.95 would end at 0.9 and c at 0.04 would end at 0.1.
    const float c = starCount - static_cast<float>(k);
    if (1 - CONST::STAR_TRESHOLD < c && c < 1)
      fill *= (1 - CONST::STAR_TRESHOLD) / c;
    else if (0 < c && c < CONST::STAR_TRESHOLD)
      fill *= CONST::STAR_TRESHOLD / c;
  }
  // Stars already passed can come out above 1 and those not yet reached below 0, so both are cut
  // to the range.
  return std::clamp(fill, 0.0f, 1.0f);
}

std::array<int, 3> WinLoseMenu::Thresholds() {
  const int location = GameLogic::locationNumber(), level = GameLogic::levelNumber();
  // A negative level number skips the price table; 1, 2, 3 keeps the thresholds rising, as the
  // star arithmetic expects.
  if (GameLogic::levelLocationNumber() < 0) return {1, 2, 3};
  return {CONST::STAR_PRICE.Threshold(location, level, 0),
          CONST::STAR_PRICE.Threshold(location, level, 1),
          CONST::STAR_PRICE.Threshold(location, level, 2)};
}

// --- Filling and the count-up.

void WinLoseMenu::SetupShown(int points, int coins, bool newHighScore) {
  if (WinLoseMenu* menu = _this.get()) menu->Setup(points, coins, newHighScore);
}

// Starts the display from zero. No points counts as a defeat: the lose panel is shown and _phase
// goes straight to END, which also keeps _starCount above zero whenever Tick divides by it.
void WinLoseMenu::Setup(int points, int coins, bool isNewHighScore) {
  _points = points;
  _coins = coins;
  _newHighScore = isNewHighScore;
  _doubleCoins = Upgrade::doubleCoins();
  _time = 0;
  _phase = points > 0 ? WIN_LOSE_PHASE::COINS_START : WIN_LOSE_PHASE::END;
  _starCount = StarValue(points, Thresholds());
  for (const auto& star : stars)
    if (engine::Image* image = star.get()) image->fillAmount = 0;
  if (engine::Text* t = pointsCount.get()) t->text = "0";
  if (engine::Text* t = coinsCount.get()) t->text = "0";
  ShowNewBest(false);
  if (Object* panel = winOrLose[0].get()) panel->SetActive(points > 0);
  if (Object* panel = winOrLose[1].get()) panel->SetActive(points <= 0);
  // Level numbers count from 0, so index 4 is captioned with 5.
  if (engine::Text* t = caption.get())
    t->text = FirstLine(LocalizedTexts::GetValue(TEXT_ID::WIN_LOSE_HEADER)) +
              std::to_string(GameLogic::levelLocationNumber() + 1);
  if (Object* anim = doubleCoinsAnim.get()) anim->SetActive(false);
  if (Object* stamp = stampAnim.get()) stamp->SetActive(false);
  ShowLives();
}

void WinLoseMenu::SetStarFills(float v) {
  const std::array<int, 3> t = Thresholds();
  for (int k = 0; k < 3; ++k) {
    engine::Image* image = stars[static_cast<size_t>(k)].get();
    if (!image) continue;
    const float before = image->fillAmount;
    image->fillAmount = StarFill(k, v, _starCount, t);
    // The burst and its sound belong to the moment a star becomes full. Comparing with the fill of
    // the previous call makes them happen once per star, as Setup has set the fills back to 0.
    if (before < 1 && image->fillAmount >= 1) {
      burstTime_[static_cast<size_t>(k)] = kBurstSeconds;
      if (Object* burst = starFXs[static_cast<size_t>(k)].get()) burst->SetActive(true);
      if (engine::AudioSource* sound = starSound.get()) sound->Play();
    }
  }
}

void WinLoseMenu::Tick() {
  BaseMenu::Tick();
  const float dt = time().deltaTime;
  // Bursts and stamp are animated before the phase checks below, because those return early and
  // the last star's burst can outlast the count-up.
  for (size_t k = 0; k < burstTime_.size(); ++k) {
    if (burstTime_[k] <= 0) continue;
    burstTime_[k] -= dt;
    if (Object* burst = starFXs[k].get()) {
      // The scale grows from 1 to 2.5 as the time left runs down; at half time it is 1.75.
      const float s = 1 + 1.5f * (1 - std::max(burstTime_[k], 0.0f) / kBurstSeconds);
      burst->transform().SetLocalScale({s, s, 1});
      if (burstTime_[k] <= 0) burst->SetActive(false);
    }
  }
  if (Object* stamp = stampAnim.get(); stamp && stamp->activeSelf() && stampTime_ > 0) {
    // The stamp comes down from twice its size and lands.
    stampTime_ = std::max(0.0f, stampTime_ - dt);
    const float s = 1 + 1.2f * stampTime_ / kStampSeconds;
    stamp->transform().SetLocalScale({s, s, 1});
  }

  // _time was set back to 0 when this phase began, so it measures the stamp alone.
  if (_phase == WIN_LOSE_PHASE::STAMP_START) {
    _time += dt;
    if (_time >= kStampSeconds) {
      _time = 0;
      _phase = WIN_LOSE_PHASE::END;
      ShowNewBest(true);
    }
    return;
  }
  if (_phase != WIN_LOSE_PHASE::COINS_START) return;

  // Up to 1, _time is the share of the count-up done, not seconds: 2 stars take 2 * WIN_STAR_TIME
  // seconds, so each star fills at the same pace. Past 1 it runs in real seconds.
  _time += _time <= 1 ? dt / (CONST::WIN_STAR_TIME * _starCount) : dt;
  const float a = _starCount * std::min(_time, 1.0f);
  const std::array<int, 3> t = Thresholds();
  const int v = PointsAt(a, _points, t);
  if (engine::Text* text = pointsCount.get()) text->text = std::to_string(v);

  Object* anim = doubleCoinsAnim.get();
  // With doubled coins the count comes in two halves. For 100 coins it climbs to 50 while _time
  // goes to 1, rests while the doubling picture appears, and climbs from 50 to 100 between 2 and
  // 3.
  if (!_doubleCoins) {
    if (engine::Text* text = coinsCount.get())
      text->text = std::to_string(static_cast<int>(_time * static_cast<float>(_coins)));
  } else if (_time < 1) {
    if (engine::Text* text = coinsCount.get())
      text->text = std::to_string(static_cast<int>(_time * static_cast<float>(_coins) * 0.5f));
  } else if (anim && !anim->activeSelf()) {
    anim->SetActive(true);
  } else if (anim && _time > 2) {
    if (engine::Text* text = coinsCount.get())
      text->text =
          std::to_string(static_cast<int>((_time - 1) * 0.5f * static_cast<float>(_coins)));
  }
  SetStarFills(static_cast<float>(v));

  if (_time < (_doubleCoins ? 3.0f : 1.0f)) return;
  _time = 0;
  if (_newHighScore) {
    _phase = WIN_LOSE_PHASE::STAMP_START;
    ShowNewBest(false);
    if (Object* stamp = stampAnim.get()) {
      stamp->SetActive(true);
      stampTime_ = kStampSeconds;
    }
    if (engine::AudioSource* sound = stampSound.get()) sound->Play();
  } else {
    _phase = WIN_LOSE_PHASE::END;
  }
  // The last frame can overshoot: with 100 coins and _time at 1.02 the label was just set to 102.
  // The exact results replace such values here.
  if (engine::Text* text = pointsCount.get()) text->text = std::to_string(_points);
  if (engine::Text* text = coinsCount.get()) text->text = std::to_string(_coins);
  SetStarFills(static_cast<float>(_points));
  Review_Kelto::Leave(GameLogic::levelLocationNumber());
}

// --- Activation and deactivation.

void WinLoseMenu::OnActivate() {
  if (_newHighScore && _phase == WIN_LOSE_PHASE::STAMP_START) ShowNewBest(true);
  if (_phase == WIN_LOSE_PHASE::END) {
    // At rest each star is whole: full exactly when the points reach its threshold.
    const std::array<int, 3> t = Thresholds();
    for (int k = 0; k < 3; ++k) {
      engine::Image* image = stars[static_cast<size_t>(k)].get();
      if (!image) continue;
      const int from = k == 0 ? 0 : t[k - 1];
      const int span = t[k] - from;
      // The division is between integers, so it yields 0 below the threshold and at least 1 from
      // it on: with 100 and 200 as bounds, 150 points give 0 and 200 give 1.
      image->fillAmount =
          span > 0 ? std::clamp(static_cast<float>((_points - from) / span), 0.0f, 1.0f) : 0;
    }
    if (Object* anim = doubleCoinsAnim.get()) anim->SetActive(_doubleCoins);
  }
  if (Object* pointer = hint.get()) pointer->SetActive(TutorialShop());
  if (_points <= 0)
    if (Object* anim = doubleCoinsAnim.get()) anim->SetActive(false);
  ShowLives();
}

void WinLoseMenu::OnDeactivate() {
  // Puts everything into its final state in case the count-up was cut short, so no burst, stamp or
  // phase carries over to the next time the menu is active.
  if (engine::Text* text = pointsCount.get()) text->text = std::to_string(_points);
  if (engine::Text* text = coinsCount.get()) text->text = std::to_string(_coins);
  ShowNewBest(_newHighScore);
  if (Object* stamp = stampAnim.get()) stamp->SetActive(false);
  _phase = WIN_LOSE_PHASE::END;
  for (size_t k = 0; k < starFXs.size(); ++k) {
    burstTime_[k] = 0;
    if (Object* burst = starFXs[k].get()) burst->SetActive(false);
  }
  if (_points > 0) Review_Kelto::Leave(GameLogic::levelLocationNumber());
  if (Object* anim = doubleCoinsAnim.get()) anim->SetActive(false);
}

// --- The buttons.

void WinLoseMenu::ClickBackButton() {
  // A popup must be the active popup; a plain menu must be the active menu with no popup over it.
  // The back key then does the same as the next button.
  const bool front =
      popup ? activePopupMenu() == this : activePopupMenu() == nullptr && activeMenu() == this;
  if (front) NextLevel();
}

void WinLoseMenu::PrepearShowOffer(bool win, std::function<void()> goOn) {
  ShowOffer(win, true, std::move(goOn));
}

void WinLoseMenu::ShowOffer(bool win, bool finishCountUp, std::function<void()> goOn) {
  const SHOP_ITEM offer = LevelEndOffers::PrepearShowOffer(win);
  WaitMenu* dialog = proposalMenu.get();
  // Looked up on first need and kept, so later calls reuse it.
  if (!shopMenu.get()) shopMenu = battle_popup_look::FindMenu(world(), "ShopMenu");
  auto* shop = dynamic_cast<ShopMenu*>(shopMenu.get());
  // Without an offer, a dialog or a shop the player must not get stuck, so the continuation runs
  // at once.
  if (offer == SHOP_ITEM::UNKNOWN || !dialog || !shop) {
    if (goOn) goOn();
    return;
  }
  if (finishCountUp) {
    OnDeactivate();
    OnActivate();
  }
  const std::string name = ShopDesc::Get(offer).offerName.In(Localization_Kelto::language());
  if (auto* withPicture = dynamic_cast<ProposalMenu*>(dialog)) {
    const size_t at = static_cast<size_t>(offer);
    // An offer without a sprite in the list gets an empty picture name instead of a read past the
    // end.
    withPicture->SetPicture(at < proposalSprites.size() ? proposalSprites[at] : "",
                            ProposalMenu::FrameLevel(offer));
  }
  const TEXT_ID caption = win ? TEXT_ID::SHOP_TIME_HEADER : TEXT_ID::HARD_POPUP_HEADER;
  const TEXT_ID text = win ? TEXT_ID::SHOP_TIME_TEXT : TEXT_ID::HARD_POPUP_TEXT;
  // The "#" in the text is replaced by the offer's name. Yes opens the shop at the offer,
  // otherwise the continuation runs; it moves into the callback because this method returns before
  // the answer.
  dialog->Show(LocalizedTexts::GetValue(caption),
               shop_rows::Replace(LocalizedTexts::GetValue(text), "#", name), false, true, true,
               this,
               [self = engine::Ref<WinLoseMenu>(this), offer, goOn = std::move(goOn)](bool yes) {
                 WinLoseMenu* menu = self.get();
                 if (!menu) return;
                 auto* shop = dynamic_cast<ShopMenu*>(menu->shopMenu.get());
                 if (yes && shop)
                   LevelEndOffers::OpenShopOffer(*shop, menu, offer);
                 else if (goOn)
                   goOn();
               });
}

void WinLoseMenu::NextLevel() {
  OnDeactivate();
  OnActivate();
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::Restartlevel);
  // On the levels that lent a fighter its top level, its purchase comes instead; whatever the
  // answer, the way on is the map.
  if (offers.ShowTempUpgrade()) return;
  ShowOffer(true, false, [self = engine::Ref<WinLoseMenu>(this)] {
    if (WinLoseMenu* menu = self.get()) menu->GoToMap();
  });
}

void WinLoseMenu::OpenLevelSelect() {
  PrepearShowOffer(false, [self = engine::Ref<WinLoseMenu>(this)] {
    if (WinLoseMenu* menu = self.get()) menu->GoToMap();
  });
}

void WinLoseMenu::RestartLevel(bool win) {
  PrepearShowOffer(win, [self = engine::Ref<WinLoseMenu>(this), win] {
    if (WinLoseMenu* menu = self.get()) menu->_RestartLevel(win);
  });
}

void WinLoseMenu::GoToMap() {
  if (BaseMenu* loading = loadingMenu.get()) loading->Open();
  const int id = GameLogic::levelLocationNumber();
  // kLastLevel is an index as well, so this is level 90 to the player. Clearing needMove makes the
  // final scene load once; until it is set again the way leads to the map.
  if (id >= kLastLevel && LevelEnd::needMove) {
    LevelEnd::needMove = false;
    world().LoadSceneAsync("05_final");
    return;
  }
  if (id >= kLastLevel) LevelEnd::needMove = false;
  MenuController::startMenuIndex = 2;
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::Restartlevel);
  world().LoadSceneAsync(MenuController::kSceneName);
}

void WinLoseMenu::_RestartLevel(bool win) {
  const int id = GameLogic::levelLocationNumber();
  if (Upgrade::GetLifes() > 0) {
    ApplicationStatistics::RestartLevel(win ? "Win" : "Lose", id);
    if (GameLogic* battle = GameLogic::_this.get()) battle->PreStartLevel(false);
    // The base version closes the menu; this class's ClickBackButton would go on to the next level
    // instead.
    BaseMenu::ClickBackButton();
    return;
  }
  WaitMenu* lives = healthMenu.get();
  if (!lives) return;
  // Without lives the refill dialog gets this same method as its continuation, so the lives are
  // checked again before the battle restarts.
  lives_refill::Offer(
      *lives, *this,
      [self = engine::Ref<WinLoseMenu>(this), win] {
        if (WinLoseMenu* menu = self.get()) menu->_RestartLevel(win);
      },
      "WinLoseMenu");
}

void WinLoseMenu::ShowComing() {
  WaitMenu* wait = waitMenu.get();
  if (!wait) return;
  wait->Show(LocalizedTexts::GetValue(TEXT_ID::SHOP_HEADER) + " · " +
                 MenuTexts::Get(MENU_TEXT::COMING_CAPTION),
             MenuTexts::Get(MENU_TEXT::COMING_TEXT), false, true, false, this, nullptr);
}

void WinLoseMenu::OpenShop() {
  if (!shopMenu.get()) shopMenu = battle_popup_look::FindMenu(world(), "ShopMenu");
  BaseMenu* shop = shopMenu.get();
  if (!shop) {
    ShowComing();
    return;
  }
  shop->OpenWithBack(this);
}

void WinLoseMenu::FreeCoins() {
  WaitMenu* wait = waitMenu.get();
  // The reward is told in this screen's message box, over this screen.
  KIV_ADV::_waitmenu = [self = engine::Ref<WinLoseMenu>(this), ref = engine::Ref<WaitMenu>(wait)](
                           const std::string& captionText, const std::string& text) {
    if (WaitMenu* box = ref.get())
      box->Show(captionText, text, false, true, false, self.get(), nullptr);
  };
  if (KIV_ADV::IsReady()) {
    KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::FreeCoins_Game);
    return;
  }
  // Its back menu is this screen, so closing the message brings the end screen back.
  if (wait)
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
               LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false, this,
               [](bool) {});
}

void WinLoseMenu::OnChangeCoins(int value) {
  const int n = Upgrade::GetShopEnabledSpecCount(value) +
                Upgrade::GetShopEnabledPlantCount(value, GameLogic::inGame(),
                                                  GameLogic::levelLocationNumber());
  engine::Text* count = shopCount.get();
  if (!count) return;
  if (Object* badge = count->object().parent()) badge->SetActive(n > 0);
  count->text = std::to_string(n);
}

void WinLoseMenu::ShowNewBest(bool white) {
  engine::Image* label = newHighScore.get();
  if (!label) return;
  // The ribbon's object stays active and is made transparent instead; its words are a separate
  // child and need switching too.
  label->color = white ? menu_look::kRed : Color::clear();
  if (Object* words = label->object().Find("Words")) words->SetActive(white);
}

void WinLoseMenu::ShowLives() {
  engine::Text* t = livesCount.get();
  if (!t) return;
  const int lives = Upgrade::GetLifes();
  // The wait is shown in whole minutes, at least 1: 59 seconds give 1', 60 give 2' and 125 give
  // 3'.
  t->text = lives > 0 ? std::to_string(lives)
                      : "0 · " + MenuTexts::Get(MENU_TEXT::NEXT_LIFE) + " " +
                            std::to_string(Upgrade::GetNextSeconds() / 60 + 1) + "'";
}

// --- Hooks.

void WinLoseMenu::OnCreate() {
  BaseMenu::OnCreate();
  // The first menu created stays the shared one that SetupShown reaches; a second does not replace
  // it while the first exists.
  if (!_this.get()) _this = this;
}

void WinLoseMenu::OnFirstFrame() {
  OnChangeCoins(Upgrade::GetCoins());
  coinsListener_ = Upgrade::onChangeCoins.Subscribe([self = engine::Ref<WinLoseMenu>(this)](int v) {
    if (WinLoseMenu* menu = self.get()) menu->OnChangeCoins(v);
  });
  if (Object* shelf = winOrLose[3].get()) shelf->SetActive(true);
}

void WinLoseMenu::OnRemove() {
  // 0 stands for no subscription, so a menu removed before its first frame skips this.
  if (coinsListener_) Upgrade::onChangeCoins.Unsubscribe(coinsListener_);
  coinsListener_ = 0;
  // _this is cleared only by the menu it points to, so removing a second one leaves the first
  // reachable.
  if (_this.get_unchecked() == this) _this.reset();
}

// --- The look.

namespace {

constexpr Vec2 kWindow{1560, 1060};

ButtonOnlyLeft& Button(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                       const std::string& caption, std::function<void(WinLoseMenu&)> action,
                       WinLoseMenu& menu) {
  // Positions are measured from the middle of the parent's bottom edge, and the caption takes 0.42
  // of the height: 150 gives a font size of 63.
  ButtonOnlyLeft& button = menu_look::CaptionButton(
      parent, name, Place::At({0.5f, 0}, kCentre, at, size), color, caption, size.y * 0.42f);
  button.onClick.AddListener([ref = engine::Ref<WinLoseMenu>(&menu), action] {
    if (WinLoseMenu* m = ref.get()) {
      BaseMenu::ClickButton();
      action(*m);
    }
  });
  return button;
}

// Star k: the empty star, the filled star over it and its burst behind.
void BuildStar(WinLoseMenu& menu, Object& panel, int k) {
  // The stars stand at -270, 0 and 270, the middle one larger and 40 units higher.
  const float x = (static_cast<float>(k) - 1) * 270;
  const float y = k == 1 ? 330 : 290;
  const float size = k == 1 ? 250 : 210;
  Object& holder = ui_look::Node(panel, "Star" + std::to_string(k),
                                 Place::At({0.5f, 0.5f}, kCentre, {x, y}, {size, size}));
  // Created before the two stars, so it is drawn behind them; the negative inset lets it stick out
  // by 60 units on each side.
  engine::Image& burst = menu_look::Picture(holder, "Burst", Place::Fill(-60), "star_burst");
  burst.object().SetActive(false);
  menu.starFXs[static_cast<size_t>(k)] = &burst.object();
  menu_look::Picture(holder, "Empty", Place::Fill(), "icon_star_empty");
  engine::Image& fill = menu_look::Picture(holder, "Fill", Place::Fill(), "icon_star");
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  menu.stars[static_cast<size_t>(k)] = &fill;
}

void BuildWinPanel(WinLoseMenu& menu, Object& window) {
  Object& panel = ui_look::Node(window, "WinPanel", Place::Fill());
  menu.winOrLose[0] = &panel;
  for (int k = 0; k < 3; ++k) BuildStar(menu, panel, k);

  // The caption's right edge is fixed at -40 and the number's left edge at -10, so the 30-unit gap
  // stays the same however many digits appear.
  menu_look::InkLabel(panel, "PointsCaption", Place::At(kCentre, {1, 0.5f}, {-40, 110}, {420, 110}),
                      LocalizedTexts::GetValue(TEXT_ID::SCORE), 64)
      .alignment = engine::TextAnchor::MiddleRight;
  engine::Text& points = menu_look::InkLabel(
      panel, "Points", Place::At(kCentre, {0, 0.5f}, {-10, 110}, {520, 120}), "0", 96);
  points.alignment = engine::TextAnchor::MiddleLeft;
  menu.pointsCount = &points;

  menu_look::Picture(panel, "CoinIcon", Place::At(kCentre, {1, 0.5f}, {-60, -20}, {110, 110}),
                     "icon_coin");
  engine::Text& coins = menu_look::InkLabel(
      panel, "Coins", Place::At(kCentre, {0, 0.5f}, {-10, -20}, {420, 110}), "0", 88);
  coins.alignment = engine::TextAnchor::MiddleLeft;
  coins.color = ui_look::Darker(menu_look::kGold, 0.35f);
  menu.coinsCount = &coins;
  engine::Image& doubled = menu_look::Picture(
      panel, "DoubleCoins", Place::At(kCentre, kCentre, {330, -20}, {170, 130}), "coins_double");
  doubled.object().SetActive(false);
  menu.doubleCoinsAnim = &doubled.object();

  // The new best: a red ribbon whose words show once the stamp has landed.
  engine::Image& best =
      ui_look::Panel(panel, "NewHighScore", Place::At(kCentre, kCentre, {520, 170}, {330, 96}),
                     menu_look::kRed, 30);
  best.raycastTarget = false;
  best.object().transform().SetLocalEulerAngles({0, 0, 12});
  ui_look::Label(best.object(), "Words", Place::Fill(), Battle(BATTLE_TEXT::NEW_BEST), 54);
  menu.newHighScore = &best;
  engine::Image& stamp = menu_look::Picture(
      panel, "Stamp", Place::At(kCentre, kCentre, {540, 30}, {260, 260}), "stamp_best");
  stamp.object().transform().SetLocalEulerAngles({0, 0, -14});
  stamp.object().SetActive(false);
  menu.stampAnim = &stamp.object();

  Button(
      panel, "WinRestart", {-560, 150}, {300, 130}, menu_look::kOrange,
      Battle(BATTLE_TEXT::RESTART), [](WinLoseMenu& m) { m.RestartLevel(true); }, menu);
  Button(
      panel, "WinMap", {-230, 150}, {300, 130}, menu_look::kBlue, Battle(BATTLE_TEXT::TO_MAP),
      [](WinLoseMenu& m) { m.OpenLevelSelect(); }, menu);
  Button(
      panel, "WinFreeCoins", {130, 150}, {360, 130}, menu_look::kGold,
      Battle(BATTLE_TEXT::FREE_COINS), [](WinLoseMenu& m) { m.FreeCoins(); }, menu);
  Button(
      panel, "WinNext", {520, 150}, {360, 150}, menu_look::kGreen, Battle(BATTLE_TEXT::NEXT),
      [](WinLoseMenu& m) { m.NextLevel(); }, menu);
}

void BuildLosePanel(WinLoseMenu& menu, Object& window) {
  Object& panel = ui_look::Node(window, "LosePanel", Place::Fill());
  menu.winOrLose[1] = &panel;
  engine::Text& title =
      ui_look::Label(panel, "Title", Place::At(kCentre, kCentre, {0, 250}, {1200, 180}),
                     LocalizedTexts::GetValue(TEXT_ID::RESERVED_13), 150);
  title.color = menu_look::kRed;
  menu_look::InkLabel(panel, "Advice", Place::At(kCentre, kCentre, {0, 40}, {1200, 220}),
                      LocalizedTexts::GetValue(TEXT_ID::LOSER_TEXT), 58);
  Button(
      panel, "LoseRestart", {-330, 150}, {420, 150}, menu_look::kGreen,
      Battle(BATTLE_TEXT::RESTART), [](WinLoseMenu& m) { m.RestartLevel(false); }, menu);
  Button(
      panel, "LoseMap", {130, 150}, {360, 150}, menu_look::kBlue, Battle(BATTLE_TEXT::TO_MAP),
      [](WinLoseMenu& m) { m.OpenLevelSelect(); }, menu);
}

}  // namespace

WinLoseMenu& WinLoseMenu::Build(Object& root) {
  Object& self = ui_look::Node(root, "WinLoseMenu", Place::Fill());
  auto& menu = self.AddComponent<WinLoseMenu>();
  Object& window = menu_look::PopupWindow(self, kWindow);
  engine::Image& ribbon =
      ui_look::Panel(window, "Ribbon", Place::At({0.5f, 1}, kCentre, {0, -10}, {760, 150}),
                     menu_look::kGreen, 50, true);
  ribbon.topColor = ui_look::Lighter(menu_look::kGreen);
  ribbon.raycastTarget = false;
  menu.caption = &ui_look::Label(ribbon.object(), "Caption", Place::Fill(), "", 84);

  BuildWinPanel(menu, window);
  BuildLosePanel(menu, window);

  // The lives left, under the panel.
  Object& lives =
      ui_look::Node(window, "Lives", Place::At({0.5f, 0}, kCentre, {-40, 290}, {700, 90}));
  menu.winOrLose[2] = &lives;
  menu_look::Picture(lives, "Heart", Place::At({0, 0.5f}, kCentre, {40, 0}, {84, 84}),
                     "icon_heart");
  // Stretched over the row less 100 units, then moved 50 to the right: in 700 units it covers 100
  // to 700 and leaves the left end to the heart.
  engine::Text& count = menu_look::InkLabel(
      lives, "Count", Place{{0, 0}, {1, 1}, kCentre, {50, 0}, {-100, 0}}, "", 56);
  count.alignment = engine::TextAnchor::MiddleLeft;
  menu.livesCount = &count;

  // The shop button of both panels, with its badge and the tutorial pointer.
  Object& shelf = ui_look::Node(window, "Shelf", Place::Fill());
  menu.winOrLose[3] = &shelf;
  ButtonOnlyLeft& shop = Button(
      shelf, "WinShop", {0, 0}, {260, 130}, menu_look::kOrange, Battle(BATTLE_TEXT::SHOP),
      [](WinLoseMenu& m) { m.OpenShop(); }, menu);
  auto* shopPlace = shop.object().GetComponent<engine::RectTransform>();
  // Button anchors to the bottom middle; this moves the shop button to the bottom right corner,
  // and the position passed above is replaced on the next line.
  shopPlace->anchorMin = shopPlace->anchorMax = {1, 0};
  shopPlace->anchoredPosition = {-200, 360};
  engine::Image& badge =
      ui_look::Panel(shop.object(), "Badge", Place::At({1, 1}, kCentre, {-10, -10}, {76, 76}),
                     menu_look::kRed, 38, true);
  badge.raycastTarget = false;
  menu.shopCount = &ui_look::Label(badge.object(), "Count", Place::Fill(), "0", 46);
  engine::Image& pointer = menu_look::Picture(
      shop.object(), "Hint", Place::At({0.5f, 1}, {0.5f, 0}, {0, 10}, {110, 110}), "icon_arrow");
  pointer.object().transform().SetLocalEulerAngles({0, 0, -90});
  pointer.object().SetActive(false);
  menu.hint = &pointer.object();

  auto& starSound = self.AddComponent<engine::AudioSource>();
  starSound.clip = engine::ClipLibrary::Sound("star", 0.7f);
  menu.starSound = &starSound;
  // The stamp sound gets a child object of its own, as the menu's object already carries the
  // star's AudioSource.
  Object& stampObject = self.world().CreateObject("StampSound", &self);
  auto& stampSound = stampObject.AddComponent<engine::AudioSource>();
  stampSound.clip = engine::ClipLibrary::Sound("stamp", 0.3f);
  menu.stampSound = &stampSound;

  self.SetActive(false);
  return menu;
}
