/*
 * Offers one limited-time deal in a window: what it contains, its price and the time left, with a
 * button to take it. `Build` lays out five lines and the sprite tables once; `Show` picks a deal
 * from the current list, keeps it in `_discount` and fills the lines that its type uses. `Tick`
 * counts down from that kept deal, and `Buy` checks it against the list again before using it,
 * since the list may have changed while the window stood open. After a purchase control passes to
 * the success window, otherwise to a notice that the deal is gone.
 */
#include "screens/hot_deal_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/menu_controller.h"
#include "screens/menu_look.h"
#include "screens/shop_menu.h"
#include "screens/shop_rows.h"
#include "screens/shop_sales_tab.h"
#include "screens/success_menu.h"
#include "screens/wait_menu.h"

using shop_rows::SetShown;
using shop_rows::SetSprite;
using shop_rows::SetText;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kWidth = 1300;
// The second description line ends 370 + 190 = 560 units below the top, while the includes entries
// begin 250 + 190 = 440 above the bottom. In the 908 window that is 468 down, so two lines would
// overlap them; at 1120 it is 680 down.
constexpr float kOneLineHeight = 908;
constexpr float kTwoLineHeight = 1120;

// Null for an index outside the table; the callers then leave the picture as it was.
const std::string* At(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

// Takes an int because callers compute ids by adding to or subtracting from a `TEXT_ID`, which may
// leave the range. The empty result is static so that the returned reference stays valid.
const std::string& TextAt(int id) {
  static const std::string kNone;
  if (id < 0 || id >= kTextIdCount) return kNone;
  return LocalizedTexts::GetValue(static_cast<TEXT_ID>(id));
}

std::string TwoDigits(long long n) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", n);
  return buffer;
}

}  // namespace

// A negative index means the line does not show that kind of thing. `plantValue` picks the
// matching frame and stars, so it matters only with a fighter.
void HotDealMenu::Slot::Setup(int coinIndex, int powerupIndex, int plantIndex, int plantValue,
                              const HotDealMenu& menu, const std::string& text) {
  if (plantIndex < 0) {
    // The frame is the parent of the fighter and the stars, so switching it alone hides or shows
    // all three.
    SetShown(plantIcons[0], false);
  } else {
    if (const std::string* s = At(menu.backPlantIconSprites, plantValue))
      SetSprite(plantIcons[0], *s);
    if (const std::string* s = At(menu.plantIconSprites, plantIndex)) SetSprite(plantIcons[1], *s);
    if (const std::string* s = At(menu.frontPlantIconSprites, plantValue))
      SetSprite(plantIcons[2], *s);
    SetShown(plantIcons[0], true);
  }
  // Coins and powerups share one picture. If both indices were given the powerup would win, being
  // set last; `Show` passes at most one of them.
  SetShown(coinOrPowerupIcon, plantIndex < 0);
  if (coinIndex >= 0)
    if (const std::string* s = At(menu.coinsSprites, coinIndex)) SetSprite(coinOrPowerupIcon, *s);
  if (powerupIndex >= 0)
    if (const std::string* s = At(menu.powerupsSprites, powerupIndex))
      SetSprite(coinOrPowerupIcon, *s);
  if (!text.empty()) SetText(description, text);
}

void HotDealMenu::Show(int index, BaseMenu* backMenu, std::function<void()> callback) {
  _callback = std::move(callback);
  const std::vector<Discount>& deals = Discount::list();
  if (index < 0 || index >= static_cast<int>(deals.size())) {
    engine::LogWarning("HotDealMenu: no deal " + std::to_string(index));
    return;
  }
  // The deal itself is kept rather than its index, so that `Buy` can look for it in the list as it
  // stands then.
  _discount = deals[static_cast<size_t>(index)];
  const Discount& d = *_discount;
  const int type = static_cast<int>(d.type());
  if (const std::string* s = At(bannerSprites, type)) SetSprite(banner, *s);
  SetText(discountValue, "-" + std::to_string(d.value()) + "%");
  // What these numbers select depends on the type: a fighter, a powerup or a step of the coin
  // packs. A missing slot counts as 0.
  const int s0 = !d.slots().empty() ? d.slots()[0].description : 0;
  const int s1 = d.slots().size() > 1 ? d.slots()[1].description : 0;
  const auto& prices = Discount::prices();
  const std::string& up2 = LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_UPGRADE_2);
  const std::string& up3 = LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_UPGRADE_3);
  const bool twoLines = d.type() == Discount::TYPE::COMPLETE || d.type() == Discount::TYPE::GROUP ||
                        d.type() == Discount::TYPE::PACK;
  if (engine::RectTransform* rt = window.get())
    rt->sizeDelta = {kWidth, twoLines ? kTwoLineHeight : kOneLineHeight};
  // Slot 0 is used by every type handled below and is not switched. One-line deals add slot 2 as
  // the single centred entry; two-line deals add slot 1 and the pair 3 and 4.
  SetShown(slots[1].lineObject, twoLines);
  SetShown(slots[2].lineObject, !twoLines);
  SetShown(slots[3].lineObject, twoLines);
  SetShown(slots[4].lineObject, twoLines);
  switch (d.type()) {
    case Discount::TYPE::PARTIAL:
      slots[0].Setup(-1, -1, s0, 2, *this, up3);
      slots[2].Setup(-1, -1, s0, 2, *this, "x1");
      SetText(price, prices[0]);
      break;
    case Discount::TYPE::COMPLETE:
      slots[0].Setup(-1, -1, s0, 1, *this, up2);
      slots[1].Setup(-1, -1, s0, 2, *this, up3);
      slots[3].Setup(-1, -1, s0, 1, *this, "x1");
      slots[4].Setup(-1, -1, s0, 2, *this, "x1");
      SetText(price, prices[1]);
      break;
    case Discount::TYPE::GROUP:
      slots[0].Setup(-1, -1, s0, 2, *this, up3);
      slots[1].Setup(-1, -1, s1, 2, *this, up3);
      slots[3].Setup(-1, -1, s0, 2, *this, "x1");
      slots[4].Setup(-1, -1, s1, 2, *this, "x1");
      SetText(price, prices[2]);
      break;
    case Discount::TYPE::PACK: {
      slots[0].Setup(-1, -1, s0, 2, *this, up3);
      // The powerup texts are taken downwards from `HOT_DEALS_AIRSTRIKE`: `s1` = 2 reads the id
      // two below it. Reordering those ids would change the words shown here.
      slots[1].Setup(-1, s1, -1, -1, *this,
                     TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_AIRSTRIKE) - s1));
      slots[3].Setup(-1, -1, s0, 2, *this, "x1");
      const int count =
          s1 >= 0 && s1 < 3 ? CONST::DISCOUNT_PACK_POWERUP_COUNT[static_cast<size_t>(s1)] : 0;
      slots[4].Setup(-1, s1, -1, -1, *this, "x" + std::to_string(count));
      SetText(price, prices[3]);
      break;
    }
    // With `s0` = 0 the icon and coin amount come from index 1 and the price from `prices[4]`;
    // `s0` = 2 gives index 3 and `prices[6]`. The clamps keep the amount within 0 to 4 and the
    // price within 4 to 6.
    case Discount::TYPE::COINS: {
      slots[0].Setup(s0 + 1, -1, -1, -1, *this,
                     TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_MONEY_1) + s0));
      const int pack = std::clamp(s0 + 1, 0, 4);
      slots[2].Setup(s0 + 1, -1, -1, -1, *this,
                     "x" + std::to_string(CONST::PRICE_COINS[static_cast<size_t>(pack)]));
      SetText(price, prices[static_cast<size_t>(std::clamp(4 + s0, 4, 6))]);
      break;
    }
    default:
      break;
  }
  SetText(caption, LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_CAPTION));
  // Without a back menu the contents are filled in but the window is not opened here.
  if (backMenu) OpenWithBack(backMenu);
}

void HotDealMenu::Buy() {
  // Read before this menu is closed, because the notice and the success window both return to it.
  BaseMenu* back = _backMenu.get();
  const std::vector<Discount>& deals = Discount::list();
  const engine::Ticks now = engine::CurrentClock().UtcNow();
  // Taken only while it is still one of the current deals and has not run out: the list is
  // the player's proof of what was offered, and a deal that ran out grants nothing.
  const bool current = _discount && _discount->started() && _discount->expired() > now &&
                       std::find(deals.begin(), deals.end(), *_discount) != deals.end();
  if (!current) {
    engine::Log("HotDealMenu: the deal is no longer there; nothing granted");
    // The base version is called directly so that `_callback` does not run, as it could through
    // this class's own override.
    BaseMenu::ClickBackButton();
    if (WaitMenu* wait = waitMenu.get())
      wait->Show(LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_CAPTION),
                 MenuTexts::Get(MENU_TEXT::DEAL_GONE), false, true, false, back, nullptr);
    if (ShopMenu* shop = MenuController::GetMenu<ShopMenu>())
      if (ShopSalesTab* sales = shop->shopSalesTab.get()) sales->OnActivate();
    return;
  }
  Discount deal = *_discount;
  deal.Use();
  // Stores the deal as `Use` left it, so later reads, such as the timer's, see that state.
  _discount = deal;
  engine::Log("HotDealMenu: deal taken");
  // A `SuccessMenu` is told what was gained: for coins `s0 + 1`, the same index `Show` used for
  // the coin picture, otherwise the first slot's number. Another kind of menu is just opened.
  if (auto* success = dynamic_cast<SuccessMenu*>(successMenu.get())) {
    const int s0 = !deal.slots().empty() ? deal.slots()[0].description : 0;
    const bool coins = deal.type() == Discount::TYPE::COINS;
    success->Show(LocalizedTexts::GetValue(TEXT_ID::SUCCESS_HEADER),
                  LocalizedTexts::GetValue(TEXT_ID::DISCOUNT_CONGRATULATIONS), back,
                  coins ? SuccessMenu::SUCCESS_TYPE::COINS : SuccessMenu::SUCCESS_TYPE::PLANTS,
                  coins ? s0 + 1 : s0, nullptr);
  } else if (BaseMenu* other = successMenu.get()) {
    other->OpenWithBack(back);
  }
  if (!back) {
    if (ShopMenu* shop = MenuController::GetMenu<ShopMenu>()) {
      if (ShopSalesTab* sales = shop->shopSalesTab.get()) sales->OnActivate();
      shop->SetupSalesTabButton();
    }
  }
  // Reached only after a deal was taken; the branch for a deal that is gone returns earlier.
  if (GameLogic::hooks.afterUpgrade) GameLogic::hooks.afterUpgrade();
}

void HotDealMenu::ClickBackButton() {
  // A popup must be the active popup; a full menu must be the active menu with no popup over it.
  // This is worked out before the base call, so the callback runs ahead of the base handling.
  const bool acts =
      popup ? activePopupMenu() == this : activePopupMenu() == nullptr && activeMenu() == this;
  if (acts && _callback) _callback();
  BaseMenu::ClickBackButton();
}

// From an hour up the text is hours and minutes, below that minutes and seconds: 90 minutes gives
// "01:30", and 45.5 minutes becomes 2730 seconds, "45:30". A time already past gives "00:00".
std::string HotDealMenu::TimerText(engine::Ticks expired, engine::Ticks now) {
  double m =
      static_cast<double>(expired - now) / static_cast<double>(engine::kTicksPerSecond) / 60.0;
  if (m < 60) m *= 60;
  if (m < 0) m = 0;
  const long long n = static_cast<long long>(std::floor(m));
  return TwoDigits(n / 60) + ":" + TwoDigits(n % 60);
}

void HotDealMenu::Tick() {
  BaseMenu::Tick();
  if (_discount) SetText(timer, TimerText(_discount->expired(), engine::CurrentClock().UtcNow()));
}

HotDealMenu& HotDealMenu::Build(engine::Object& root, const std::string& name) {
  engine::Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<HotDealMenu>();
  const engine::Ref<HotDealMenu> ref(&menu);
  engine::Object& frame = menu_look::PopupWindow(self, {kWidth, kOneLineHeight});
  menu.popupScale = {&frame};
  menu.window = frame.GetComponent<engine::RectTransform>();
  menu.banner = &menu_look::Picture(
      frame, "Banner", Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {1100, 230}), "deal_banner_0");
  menu.caption = &ui_look::Label(menu.banner->object(), "Caption",
                                 Place::At(kCentre, kCentre, {0, 10}, {900, 120}), "", 80);
  engine::Image& tag = menu_look::Picture(
      frame, "Discount", Place::At({1, 1}, {0.5f, 0.5f}, {-80, -60}, {240, 240}), "shop_deal_tag");
  // The words keep clear of the tag's eyelet at its left.
  menu.discountValue =
      &ui_look::Label(tag.object(), "Value", {{0, 0}, {1, 1}, kCentre, {20, 0}, {-40, 0}}, "", 66);
  // The description lines, then the includes list: one entry, or two side by side.
  const Place places[5] = {Place::At({0.5f, 1}, {0.5f, 1}, {0, -170}, {1100, 190}),
                           Place::At({0.5f, 1}, {0.5f, 1}, {0, -370}, {1100, 190}),
                           Place::At({0.5f, 0}, {0.5f, 0}, {0, 250}, {500, 190}),
                           Place::At({0.5f, 0}, {0.5f, 0}, {-280, 250}, {500, 190}),
                           Place::At({0.5f, 0}, {0.5f, 0}, {280, 250}, {500, 190})};
  for (size_t i = 0; i < menu.slots.size(); ++i) {
    Slot& slot = menu.slots[i];
    engine::Object& line = ui_look::Node(frame, "Line_" + std::to_string(i), places[i]);
    slot.lineObject = &line;
    const Place icon = Place::At({0, 0.5f}, {0, 0.5f}, {10, 0}, {170, 170});
    engine::Image& back = menu_look::Picture(line, "Frame", icon, "plant_frame_2");
    slot.plantIcons[0] = &back;
    slot.plantIcons[1] = &menu_look::Picture(back.object(), "Fighter", Place::Fill(16), "");
    slot.plantIcons[2] =
        &menu_look::Picture(back.object(), "Stars", Place::Fill(), "plant_stars_2");
    slot.coinOrPowerupIcon = &menu_look::Picture(line, "Icon", icon, "icon_coin");
    // The text starts 200 units in, clear of the icon that ends at 10 + 170 = 180, and stops 10
    // short of the line's right edge.
    slot.description = &menu_look::InkLabel(
        line, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {200, 0}, {-210, 0}}, "", i < 2 ? 60 : 56);
    slot.description->alignment = engine::TextAnchor::MiddleLeft;
  }
  menu_look::InkLabel(frame, "TimerCaption", Place::At({0, 0}, {0, 0}, {60, 70}, {330, 110}),
                      MenuTexts::Get(MENU_TEXT::DEAL_ENDS_IN), 50);
  menu.timer = &menu_look::InkLabel(frame, "Timer",
                                    Place::At({0, 0}, {0, 0}, {380, 70}, {260, 110}), "00:00", 64);
  ButtonOnlyLeft& buy = menu_look::CaptionButton(frame, "HotDealBuy",
                                                 Place::At({1, 0}, {1, 0}, {-60, 50}, {440, 150}),
                                                 menu_look::kGreen, "", 56);
  // The price is the button's own caption, found by name and used without a null check, so
  // `CaptionButton` has to make a child called "Caption" with a text on it.
  menu.price = buy.object().Find("Caption")->GetComponent<engine::Text>();
  buy.onClick.AddListener([ref] {
    if (HotDealMenu* m = ref.get()) m->Buy();
  });
  ButtonOnlyLeft& close = ui_look::RoundButton(
      frame, "HotDealClose", Place::At({0, 1}, {0.5f, 0.5f}, {20, -20}, {130, 130}),
      menu_look::kRed, 65);
  menu_look::Picture(close.object(), "Icon", Place::Fill(24), "icon_exit");
  close.onClick.AddListener([ref] {
    if (HotDealMenu* m = ref.get()) m->ClickBackButton();
  });
  // The order of these tables is part of their meaning, since deals carry plain indices into them.
  // The powerups must stay in step with `DISCOUNT_PACK_POWERUP_COUNT`, which `Show` reads with the
  // same index.
  menu.powerupsSprites = {"icon_airstrike", "icon_untouchable", "icon_first_aid"};
  menu.coinsSprites = {"icon_coin", "icon_coins_stack", "icon_coins_stack", "icon_coins_chest",
                       "icon_coins_chest"};
  menu.backPlantIconSprites = {"plant_frame_0", "plant_frame_1", "plant_frame_2"};
  menu.frontPlantIconSprites = {"plant_stars_0", "plant_stars_1", "plant_stars_2"};
  menu.plantIconSprites = {"icon_sunflower", "icon_tomato", "icon_pumpkin", "icon_peas",
                           "icon_cucumber",  "icon_corn",   "icon_pepper"};
  // Indexed by the number of `Discount::TYPE`, so a new type needs its banner at the matching
  // place.
  menu.bannerSprites = {"deal_banner_0", "deal_banner_1", "deal_banner_2", "deal_banner_3",
                        "deal_banner_4"};
  self.SetActive(false);
  return menu;
}
