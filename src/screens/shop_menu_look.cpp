// The shop's look, built in code: the valley picture under a wooden header with the back
// button, the title, the two tab buttons with their badges and the counters; the fighter tab's
// list in the middle; the power-up tab's two lists, the power-up offers on the left and, on the
// right, the sales, the coin and medal packs and the free rewards one under another.
#include <string>

#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/scroll_list.h"
#include "screens/shop_coins_tab.h"
#include "screens/shop_menu.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/shop_rows.h"
#include "screens/shop_sales_tab.h"
#include "screens/shop_sections.h"
#include "screens/shop_slots.h"

using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Canvas units. The lists start 30 below this, so a taller header pushes them down and shortens
// them.
constexpr float kHeaderHeight = 250;
constexpr float kCoinRow = 130;
constexpr float kSectionHead = 80;

// The index is the item number BuyPlant takes: 0 to 6 are the fighters, 7 the upgrade of all
// fighters and 8 the artifact.
const std::string kFighterSprites[9] = {"icon_sunflower", "icon_tomato",      "icon_pumpkin",
                                        "icon_peas",      "icon_cucumber",    "icon_corn",
                                        "icon_pepper",    "icon_upgrade_all", "icon_artifact"};
// The index is the offer number BuyPowerup takes, with the pack at 6.
const std::string kOfferSprites[7] = {
    "icon_first_aid", "shop_first_aid_x3", "icon_untouchable", "shop_untouchable_x3",
    "icon_airstrike", "shop_airstrike_x3", "shop_powerup_pack"};
const std::string kCoinSprites[5] = {"icon_coin", "icon_coins_stack", "icon_coins_stack",
                                     "icon_coins_chest", "icon_coins_chest"};
const std::string kMedalSprites[3] = {"icon_medal", "icon_medal_stack", "icon_medal_stack"};

// A row anchored at the top of its list, as wide as the list.
Place RowPlace(float height) {
  // The horizontal anchors span the parent, so a width of 0 means exactly the parent's width, and
  // the top pivot lets a row grow downwards.
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}};
}

// Anchored at the row's top left, `x` across and `y` down.
Place TopLeft(float x, float y, engine::Vec2 size) {
  // Canvas y grows upwards, so the distance down is negated: TopLeft(200, 86, ...) places at (200,
  // -86).
  return Place::At({0, 1}, {0, 1}, {x, -y}, size);
}
// Both distances are negated, and `x` runs from the parent's right edge to the item's own right
// edge.
Place TopRight(float x, float y, engine::Vec2 size) {
  return Place::At({1, 1}, {1, 1}, {-x, -y}, size);
}

// Starts empty; the words come later from the tab that fills the row.
engine::Text& Ink(Object& parent, const std::string& name, const Place& place, float size,
                  engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  engine::Text& t = menu_look::InkLabel(parent, name, place, "", size);
  t.alignment = alignment;
  return t;
}

// The scroll view of a list: a see-through backing that takes the drags, over a content
// rectangle anchored at its top.
ScrollList& ListView(Object& parent, const std::string& name, const Place& place) {
  engine::Image& view = ui_look::Panel(parent, name, place, {0.1f, 0.08f, 0.07f, 0.35f}, 30);
  // The component has to sit on the backing itself, because ScrollList takes its own rectangle as
  // the viewport.
  auto& scroll = view.object().AddComponent<ScrollList>();
  // The height of 8 is a starting value. ScrollList works from the content's current height, so
  // whoever stacks the rows must set the real one.
  Object& content = ui_look::Node(view.object(), "Content", RowPlace(8));
  scroll.content = content.GetComponent<engine::RectTransform>();
  // The rows stand a little in from the backing's edges.
  if (auto* rt = content.GetComponent<engine::RectTransform>()) rt->sizeDelta.x = -24;
  return scroll;
}

// The parts every row has: its background and the button that covers it.
template <class Slot>
Slot& RowBase(Object& content, const std::string& name, float height) {
  // Image, slot and button share one object, so `slot.object()` is the whole row and a press
  // anywhere on its background reaches the button.
  engine::Image& back =
      ui_look::Panel(content, name, RowPlace(height), shop_rows::kBackColors[0], 28, true);
  auto& slot = back.object().template AddComponent<Slot>();
  auto& button = back.object().template AddComponent<ButtonOnlyLeft>();
  button.targetGraphic = &back;
  // A row that cannot be bought keeps its own grey, not the see-through look of a control.
  button.colors.disabledColor = engine::Color::white();
  slot.button = &button;
  return slot;
}

// The price with a coin beside it, at the row's top right.
engine::Text& PriceTag(Object& row, float right) {
  // With `right` at 130 the price covers 130 to 370 from the row's right edge and the coin 380 to
  // 450, which leaves a gap of 10.
  menu_look::Picture(row, "PriceCoin", TopRight(right + 250, 30, {70, 70}), "icon_coin");
  return Ink(row, "Price", TopRight(right, 30, {240, 70}), 50);
}

ButtonOnlyLeft& BuyButton(Object& row, const std::string& name, const Place& place) {
  return menu_look::CaptionButton(row, name, place, menu_look::kGreen,
                                  LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON), 52);
}

// A fighter or power-up row: picture, caption, three detail lines, price, the fold arrow and,
// while folded out, the buy button.
template <class Slot>
Slot& FoldingRow(Object& content, const std::string& kind, int index, int detailLines, float height,
                 const std::function<void()>& buy) {
  // The row object itself carries the fold control's name. Kind "Plant" and index 3 give
  // "ShopPlantFold_3" here and "ShopPlantBuy_3" for the button below, names that scripts depend
  // on.
  Slot& slot = RowBase<Slot>(content, "Shop" + kind + "Fold_" + std::to_string(index), height);
  Object& row = slot.object();
  slot.index = index;
  slot.back = row.GetComponent<engine::Image>();
  slot.caption = &Ink(row, "Caption", TopLeft(200, 14, {760, 70}), 54);
  // Lines stand 62 apart and are 60 high, so three of them start at 86, 148 and 210.
  for (int j = 0; j < detailLines; ++j)
    slot.description.push_back(
        &Ink(row, "Detail_" + std::to_string(j), TopLeft(200, 86 + 62.0f * j, {1000, 60}), 40));
  // The 130 on the right keeps the price clear of the fold arrow, which covers 30 to 110 from that
  // edge.
  slot.price = &PriceTag(row, 130);
  slot.foldout = &menu_look::Picture(row, "Fold", TopRight(30, 50, {80, 80}), "shop_fold_closed");
  // Anchored to the bottom right corner, so the button stays there whatever height the row is
  // given.
  ButtonOnlyLeft& buyButton = BuyButton(row, "Shop" + kind + "Buy_" + std::to_string(index),
                                        Place::At({1, 0}, {1, 0}, {-30, 24}, {300, 110}));
  buyButton.onClick.AddListener(buy);
  slot.toDisable.push_back(&buyButton.object());
  // The row's own button only folds; buying hangs on the separate buy button. The Ref makes a
  // press harmless once the slot is gone.
  slot.button->onClick.AddListener([ref = engine::Ref<Slot>(&slot)] {
    if (Slot* s = ref.get()) s->Foldout();
  });
  return slot;
}

// The frames and the fighter of a fighter picture: the back frame holds the other two.
void FighterPicture(Object& row, const Place& place, std::vector<engine::Ref<engine::Image>>& icons,
                    const std::string& fighter, bool listFighter = false) {
  // Fighter and stars are children of the back frame, so they move and hide with it. `icons`
  // receives frame and stars, or frame, fighter and stars when `listFighter` is true; readers
  // index by that order.
  engine::Image& back = menu_look::Picture(row, "Frame", place, "plant_frame_0");
  icons.push_back(&back);
  // The inset of 14 on each side makes the fighter 122 wide inside a frame of 150.
  engine::Image& picture = menu_look::Picture(back.object(), "Fighter", Place::Fill(14), fighter);
  if (listFighter) icons.push_back(&picture);
  icons.push_back(&menu_look::Picture(back.object(), "Stars", Place::Fill(), "plant_stars_0"));
}

// A heading is a direct child of the list's content and not part of a section, so ScrollList culls
// it as a row of its own.
void Head(Object& content, const std::string& name, MENU_TEXT text) {
  engine::Text& t = ui_look::Label(content, name, RowPlace(kSectionHead), MenuTexts::Get(text), 56);
  t.color = menu_look::kGold;
}

// A section of the right-hand list: its own rows stacked from its top.
Object& Section(Object& content, const std::string& name) {
  // Starts 8 high like the list content; the real height is set once its rows are stacked.
  return ui_look::Node(content, name, RowPlace(8));
}

ShopCoinsSlot& CoinRow(Object& section, const std::string& name, const std::string& sprite,
                       const std::string& buyName, const std::function<void()>& buy) {
  // Unlike a folding row, this background has no button of its own: only the button at the right
  // buys, and `slot.button` refers to that one.
  engine::Image& back =
      ui_look::Panel(section, name, RowPlace(kCoinRow), shop_rows::kBackColors[0], 24, true);
  auto& slot = back.object().AddComponent<ShopCoinsSlot>();
  Object& row = back.object();
  menu_look::Picture(row, "Icon", Place::At({0, 0.5f}, {0, 0.5f}, {20, 0}, {100, 100}), sprite);
  slot.caption = &Ink(row, "Caption", TopLeft(140, 8, {520, 60}), 46);
  slot.description.push_back(&Ink(row, "Detail_0", TopLeft(140, 66, {520, 56}), 34));
  ButtonOnlyLeft& button =
      menu_look::CaptionButton(row, buyName, Place::At({1, 0.5f}, {1, 0.5f}, {-16, 0}, {280, 100}),
                               menu_look::kOrange, "", 44);
  // The button's caption doubles as the price text. This needs CaptionButton to name its label
  // "Caption", since the result of Find is used directly.
  slot.price = button.object().Find("Caption")->GetComponent<engine::Text>();
  button.onClick.AddListener(buy);
  slot.button = &button;
  return slot;
}

}  // namespace

// Creates the whole tree once and stores references in the menu and its tabs. Texts that depend on
// the item table, prices and levels stay empty here and are filled when the tabs run OnActivate.
ShopMenu& ShopMenu::Build(Object& root, const std::string& name) {
  Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<ShopMenu>();
  const engine::Ref<ShopMenu> ref(&menu);
  // Turns an action on the menu into a callback without arguments. It holds a Ref instead of the
  // menu's address, so a callback that outlives the shop does nothing.
  auto act = [ref](auto fn) {
    return [ref, fn] {
      if (ShopMenu* m = ref.get()) fn(*m);
    };
  };

  // A fixed size about the centre, so the picture keeps its 2 to 1 shape on any screen instead of
  // being stretched.
  menu_look::Picture(self, "Background", Place::At(kCentre, kCentre, {0, 0}, {2560, 1280}),
                     "menu_background");
  ui_look::Panel(self, "Dim", Place::Fill(), {0.08f, 0.06f, 0.04f, 0.45f}, 0).raycastTarget = false;
  engine::Image& header =
      ui_look::Panel(self, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight}},
                     menu_look::kWood, 0, true);
  header.topColor = ui_look::Lighter(menu_look::kWood, 0.25f);
  header.raycastTarget = false;

  ButtonOnlyLeft& back = ui_look::RoundButton(
      self, "ShopBack", Place::At({0, 1}, {0, 1}, {40, -40}, {150, 150}), menu_look::kBlue, 75);
  menu_look::Picture(back.object(), "Icon", Place::Fill(26), "icon_back");
  back.onClick.AddListener(act([](ShopMenu& m) { m.ClickBackButton(); }));
  ui_look::Label(self, "Title", Place::At({0, 1}, {0, 1}, {220, -40}, {400, 150}),
                 LocalizedTexts::GetValue(TEXT_ID::SHOP_HEADER), 96);
  menu.BuildCounters(self);

  const MENU_TEXT tabTexts[2] = {MENU_TEXT::SHOP_TAB_FIGHTERS, MENU_TEXT::SHOP_TAB_POWERUPS};
  const char* tabIcons[2] = {"shop_tab_fighters", "shop_tab_powerups"};
  for (int t = 0; t < 2; ++t) {
    // The buttons start at x 660 and 1090; at 400 wide they stand 30 apart. The number in the name
    // is also the index given to OpenTab.
    ButtonOnlyLeft& tab = menu_look::CaptionButton(
        self, "ShopTab_" + std::to_string(t),
        Place::At({0, 1}, {0, 1}, {660.0f + 430 * t, -50}, {400, 150}),
        t == 0 ? menu_look::kGreen : menu_look::kOrange, MenuTexts::Get(tabTexts[t]), 60);
    // The icon covers 24 to 134 from the button's left, so the caption is moved right to balance
    // it.
    if (auto* caption = tab.object().Find("Caption")->GetComponent<engine::RectTransform>())
      caption->anchoredPosition.x = 50;
    menu_look::Picture(tab.object(), "Icon", Place::At({0, 0.5f}, {0, 0.5f}, {24, 0}, {110, 110}),
                       tabIcons[t]);
    tab.onClick.AddListener(act([t](ShopMenu& m) { m.OpenTab(t); }));
    // The badge's centre lies 16 in from the tab's top right corner, so with a size of 96 it
    // sticks out 32 past both edges.
    engine::Image& badge = menu_look::Picture(
        tab.object(), "Badge", Place::At({1, 1}, {0.5f, 0.5f}, {-16, -16}, {96, 96}), "shop_badge");
    // Must be a direct child of the badge, because SetBadge hides the label's parent.
    engine::Text& count = ui_look::Label(badge.object(), "Count", Place::Fill(), "0", 50);
    (t == 0 ? menu.upgradeCount : menu.powerupCount) = &count;
  }

  // The entries must exist before the lists are assigned to them further down.
  menu.tabObjects.resize(2);
  // A list's height is the screen's less 280 above and 40 below: on a canvas 1200 high that leaves
  // 880.
  const float listTop = kHeaderHeight + 30;
  // --- Fighter tab.
  ScrollList& plantsView =
      ListView(self, "ShopPlantsList",
               {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -listTop}, {1640, -listTop - 40}});
  menu.scrollRects[0] = &plantsView;
  // The tab component goes on the content object, whose children are the rows it fills.
  Object& plantsContent = plantsView.content->object();
  auto& plants = plantsContent.AddComponent<ShopPlantsTab>();
  plants.content = plantsView.content;
  plants.backIconSprites = {"plant_frame_0", "plant_frame_1", "plant_frame_2"};
  plants.frontIconSprites = {"plant_stars_0", "plant_stars_1", "plant_stars_2"};
  plants.foldoutSprites = {"shop_fold_closed", "shop_fold_open"};
  // `k` is at once the slot's index, the number in the control names and the item BuyPlant sells,
  // so these must stay in step.
  for (int k = 0; k < ShopPlantsTab::kSlotCount; ++k) {
    auto& slot = FoldingRow<ShopPlantsSlot>(plantsContent, "Plant", k, 3, ShopPlantsTab::kFolded,
                                            act([k](ShopMenu& m) { m.BuyPlant(k); }));
    // Only the seven fighters have a level to show, so the last two rows get a plain icon and
    // their `icons` stay empty.
    if (k < 7) {
      FighterPicture(slot.object(), TopLeft(24, 19, {150, 150}), slot.icons, kFighterSprites[k]);
    } else {
      menu_look::Picture(slot.object(), "Icon", TopLeft(24, 19, {150, 150}), kFighterSprites[k]);
    }
    // Covers 140 to 440 from the right edge and is made after the price, so it lies over the price
    // and most of its coin.
    slot.soldOut = &menu_look::Picture(slot.object(), "SoldOut", TopRight(140, 20, {300, 150}),
                                       "shop_sold_out");
    // A child of the stamp, so the words appear and disappear with it.
    engine::Text& soldOut = ui_look::Label(slot.soldOut->object(), "Words", Place::Fill(20),
                                           MenuTexts::Get(MENU_TEXT::SHOP_SOLD_OUT), 60);
    soldOut.color = {0.78f, 0.2f, 0.16f, 1};
    soldOut.outline = 0;
    soldOut.object().transform().SetLocalEulerAngles({0, 0, 8});
    plants.slots[static_cast<size_t>(k)] = &slot;
  }
  menu.shopPlantsTab = &plants;
  // The tab lists the scroll view's object, so its backing, content and rows are switched
  // together.
  menu.tabObjects[0].list = {&plantsView.object()};

  // --- Power-up tab: the offers on the left.
  ScrollList& powerView =
      ListView(self, "ShopPowerupsList",
               {{0.5f, 0}, {0.5f, 1}, {1, 1}, {-20, -listTop}, {1060, -listTop - 40}});
  menu.scrollRects[1] = &powerView;
  Object& powerContent = powerView.content->object();
  auto& powerups = powerContent.AddComponent<ShopPowerupsTab>();
  powerups.content = powerView.content;
  powerups.foldoutSprites = {"shop_fold_closed", "shop_fold_open"};
  // As with the fighters, `k` is slot, name and offer number in one. These rows have two detail
  // lines instead of three.
  for (int k = 0; k < ShopPowerupsTab::kSlotCount; ++k) {
    auto& slot =
        FoldingRow<ShopPowerupsSlot>(powerContent, "Powerup", k, 2, ShopPowerupsTab::kFolded,
                                     act([k](ShopMenu& m) { m.BuyPowerup(k); }));
    menu_look::Picture(slot.object(), "Icon", TopLeft(24, 19, {150, 150}), kOfferSprites[k]);
    powerups.slots[static_cast<size_t>(k)] = &slot;
  }
  menu.shopPowerupsTab = &powerups;

  // --- Power-up tab: sales, packs and free rewards on the right.
  ScrollList& moreView = ListView(
      self, "ShopMoreList", {{0.5f, 0}, {0.5f, 1}, {0, 1}, {20, -listTop}, {1060, -listTop - 40}});
  // The two lists hang 20 units either side of the screen's middle. At 1060 each they take 2160
  // units with the gap of 40.
  Object& more = moreView.content->object();
  auto& sections = more.AddComponent<ShopSections>();

  Head(more, "SalesHead", MENU_TEXT::SHOP_SALES);
  Object& salesSection = Section(more, "Sales");
  auto& sales = salesSection.AddComponent<ShopSalesTab>();
  sales.content = salesSection.GetComponent<engine::RectTransform>();
  // Names, pictures and actions are parallel arrays: entry `i` of all three belongs to sale row
  // `i`.
  const char* saleNames[3] = {"ShopDoubleBuy", "ShopUpgradeAllBuy", "ShopPackBuy"};
  const char* saleSprites[3] = {"shop_double_coins", "icon_upgrade_all", "shop_powerup_pack"};
  // The last two sales use the ordinary purchases, fighter item 7 and power-up offer 6, so they
  // share the same prices, tests and coin pack offer.
  const std::function<void()> saleBuys[3] = {act([](ShopMenu& m) { m.BuyDoubleCoins(); }),
                                             act([](ShopMenu& m) { m.BuyPlant(7); }),
                                             act([](ShopMenu& m) { m.BuyPowerup(6); })};
  for (int i = 0; i < 3; ++i) {
    auto& slot = RowBase<ShopPowerupsSlot>(salesSection, std::string("Sale_") + std::to_string(i),
                                           ShopSalesTab::kOneLine);
    Object& row = slot.object();
    slot.index = i;
    slot.back = row.GetComponent<engine::Image>();
    // The sale rows are bought by their price buttons; the row itself takes no press.
    slot.button->targetGraphic = nullptr;
    slot.button->SetInteractable(false);
    menu_look::Picture(row, "Icon", TopLeft(20, 19, {150, 150}), saleSprites[i]);
    slot.caption = &Ink(row, "Caption", TopLeft(190, 10, {560, 64}), 48);
    slot.description.push_back(&Ink(row, "Detail_0", TopLeft(190, 74, {560, 50}), 34));
    slot.description.push_back(&Ink(row, "Detail_1", TopLeft(190, 124, {560, 50}), 34));
    ButtonOnlyLeft& buy = menu_look::CaptionButton(
        row, saleNames[i], Place::At({1, 0.5f}, {1, 0.5f}, {-16, 0}, {260, 110}),
        menu_look::kOrange, "", 44);
    // The buy button's caption serves as the price, so the sales tab can write the price without
    // knowing the button.
    slot.price = buy.object().Find("Caption")->GetComponent<engine::Text>();
    buy.onClick.AddListener(saleBuys[i]);
    sales.slots.push_back(&slot);
  }
  // Deal rows continue the numbering after the three sales, as 3 and 4, but are kept in
  // `dealSlots`, apart from `slots`.
  for (int n = 0; n < 2; ++n) {
    auto& slot = RowBase<ShopPlantsSlot>(salesSection, "ShopDeal_" + std::to_string(n),
                                         ShopSalesTab::kTwoLines);
    Object& row = slot.object();
    slot.index = 3 + n;
    slot.back = row.GetComponent<engine::Image>();
    slot.back->color = {1, 0.85f, 0.6f, 1};
    for (int line = 0; line < 2; ++line) {
      const float y = 20 + 156.0f * line;
      slot.icons.push_back(&menu_look::Picture(row, "Single_" + std::to_string(line),
                                               TopLeft(20, y, {140, 140}), "icon_coin"));
      // A line's four pictures: the single one, the back frame, the fighter, the front frame.
      FighterPicture(row, TopLeft(20, y, {140, 140}), slot.icons, "icon_sunflower", true);
      slot.description.push_back(
          &Ink(row, "Line_" + std::to_string(line), TopLeft(180, y + 30, {520, 80}), 40));
    }
    engine::Image& tag =
        menu_look::Picture(row, "Discount", TopRight(20, 16, {200, 110}), "shop_deal_tag");
    engine::Text& percent = ui_look::Label(tag.object(), "Value", Place::Fill(), "", 50);
    // Must come after both lines: the discount is entry 2 of `description`, behind the two texts.
    slot.description.push_back(&percent);
    ButtonOnlyLeft& open = menu_look::CaptionButton(
        row, "ShopDealPrice_" + std::to_string(n), Place::At({1, 0}, {1, 0}, {-16, 20}, {260, 110}),
        menu_look::kRed, "", 40);
    slot.price = open.object().Find("Caption")->GetComponent<engine::Text>();
    // `openDeal` is read at the press, not now, so it may be set after Build; while it is empty a
    // press does nothing.
    auto openDeal = act([n](ShopMenu& m) {
      if (m.openDeal) m.openDeal(n);
    });
    open.onClick.AddListener(openDeal);
    // Row and price button do the same: they open the popup, and nothing is bought here.
    slot.button->onClick.AddListener(openDeal);
    sales.dealSlots.push_back(&slot);
  }
  // This order is not that of `kOfferSprites`, so an offer number cannot be used as an index here.
  sales.powerupsSprites = {"icon_airstrike", "icon_untouchable", "icon_first_aid"};
  sales.coinsSprites = {kCoinSprites[0], kCoinSprites[1], kCoinSprites[2], kCoinSprites[3],
                        kCoinSprites[4]};
  sales.backPlantIconSprites = plants.backIconSprites;
  sales.frontPlantIconSprites = plants.frontIconSprites;
  // A pointer range over the first seven entries, which leaves out the upgrade of all fighters and
  // the artifact.
  sales.plantIconSprites = {kFighterSprites, kFighterSprites + 7};
  menu.shopSalesTab = &sales;

  Head(more, "CoinsHead", MENU_TEXT::SHOP_COIN_PACKS);
  Object& coinsSection = Section(more, "Coins");
  auto& coins = coinsSection.AddComponent<ShopCoinsTab>();
  // The component's default is COINS_FREE, so without this line the packs would be filled as free
  // rewards.
  coins.startIndex = SHOP_ITEM::COINS_10;
  coins.content = coinsSection.GetComponent<engine::RectTransform>();
  // Rows 0 to 4 are the packs. Row 5 is the restore row, which ShopCoinsTab fills but keeps
  // hidden, so it takes no space in the stack.
  for (int i = 0; i < 6; ++i) {
    const std::string buyName =
        i < 5 ? "ShopCoinsBuy_" + std::to_string(i) : std::string("ShopRestore");
    std::function<void()> buy = act([i](ShopMenu& m) {
      if (i < 5)
        m.BuyCoins(i);
      else
        m.Restore();
    });
    // There are five pack pictures, so row 5 borrows the first one rather than reading past the
    // end.
    coins.slots.push_back(&CoinRow(coinsSection, "CoinPack_" + std::to_string(i),
                                   kCoinSprites[i < 5 ? i : 0], buyName, buy));
  }
  menu.shopCoinsTab = &coins;

  Head(more, "MedalsHead", MENU_TEXT::SHOP_MEDAL_PACKS);
  Object& medalsSection = Section(more, "Medals");
  auto& medals = medalsSection.AddComponent<ShopMedalsTab>();
  for (int i = 0; i < 3; ++i) {
    ShopCoinsSlot& slot =
        CoinRow(medalsSection, "MedalPack_" + std::to_string(i), kMedalSprites[i],
                "ShopMedalsBuy_" + std::to_string(i), act([i](ShopMenu& m) { m.BuyMedals(i); }));
    // ShopMedalsTab does not stack its rows and none of them is ever hidden by it, so fixed places
    // are set once here.
    shop_rows::PlaceRow(slot.object(), (kCoinRow + shop_rows::kGap) * i, kCoinRow);
    medals.slots.push_back(&slot);
  }
  // Three rows with a gap after each, plus one more gap at the end, the same sum ShopCoinsTab
  // makes for its rows.
  shop_rows::SetContentHeight(medalsSection.GetComponent<engine::RectTransform>(),
                              (kCoinRow + shop_rows::kGap) * 3 + shop_rows::kGap);
  menu.shopMedalsTab = &medals;

  Head(more, "FreeHead", MENU_TEXT::SHOP_FREE_COINS);
  Object& freeSection = Section(more, "Free");
  auto& free = freeSection.AddComponent<ShopCoinsTab>();
  // Same component as the coin packs; this value switches it to hiding single rewards by platform
  // and preference keys.
  free.startIndex = SHOP_ITEM::COINS_FREE;
  free.content = freeSection.GetComponent<engine::RectTransform>();
  const char* freeNames[3] = {"ShopFreeVideo", "ShopLike", "ShopFollow"};
  const char* freeSprites[3] = {"shop_video", "shop_like", "shop_follow"};
  const std::function<void()> freeActs[3] = {act([](ShopMenu& m) { m.GetFreeCoins(); }),
                                             act([](ShopMenu& m) { m.LikeFB(); }),
                                             act([](ShopMenu& m) { m.FollowTW(); })};
  for (int i = 0; i < 3; ++i) {
    ShopCoinsSlot& slot = CoinRow(freeSection, std::string("Free_") + std::to_string(i),
                                  freeSprites[i], freeNames[i], freeActs[i]);
    // Written once here, because ShopCoinsTab leaves the price alone in the free list.
    shop_rows::SetText(slot.price, LocalizedTexts::GetValue(TEXT_ID::FREE));
    free.slots.push_back(&slot);
  }
  menu.shopFreeCoinsTab = &free;
  // Registered so that ScrollList culls the rows inside each section one at a time. A new section
  // has to be added here, or it would be shown and hidden as a single row.
  moreView.sections = {salesSection.GetComponent<engine::RectTransform>(),
                       coinsSection.GetComponent<engine::RectTransform>(),
                       medalsSection.GetComponent<engine::RectTransform>(),
                       freeSection.GetComponent<engine::RectTransform>()};
  sections.content = moreView.content;
  sections.scroll = &moreView;
  // Two scroll views belong to this tab, so both must be listed or one would stay visible over the
  // fighter tab.
  menu.tabObjects[1].list = {&powerView.object(), &moreView.object()};

  // This switches the object itself and does not go through ShopMenu's SetActive, so no tab is
  // chosen yet; the first OpenTab hides the other tab's lists.
  self.SetActive(false);
  return menu;
}
