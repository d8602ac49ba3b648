/*
 * Runs the level map: it works out from saved points, stars and unlocked locations which levels
 * are open, and shows that on pages of level buttons with the avatar, bosses, novelty flag, lives
 * and deal icons. Build makes the nodes once; SetActive calls Setup when the map goes from hidden
 * to shown, and Setup may arm a walk through _time and needMove, which Tick then advances. A walk
 * to an open level ends in its briefing, or first in a new hot deal whose close leads there. Level
 * ids run through the locations: id / 30 is the location, id % 30 the place on its page.
 */
#include "screens/level_select_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/level_end.h"
#include "content/all_briefing.h"
#include "content/briefing.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/briefing_menu.h"
#include "screens/button_only_left.h"
#include "screens/hot_deal_menu.h"
#include "screens/level_button_new.h"
#include "screens/map_reveal.h"
#include "screens/menu_look.h"
#include "screens/shop_menu.h"
#include "screens/wait_menu.h"

using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kPerRow = 10;
constexpr float kColumnStep = 200;
// One height for each row of ten, the first row lowest.
constexpr std::array<float, 3> kRowY{-400, -60, 280};

std::string Digits(int value) {
  return std::to_string(value);
}

}  // namespace

// --- Rules.

bool LevelSelectMenu::IsLevelOpen(int id) {
  if (id == 0) return true;
  // The bound reaches one location past kLevelCount, so an id just beyond the map's own levels can
  // still count as open.
  if (id < 0 || id >= kLevelCount + kLevelsPerLocation) return false;
  // A level is open once it or the one before it has points, across locations too: id 30 looks at
  // level 0 of location 1, then at level 29 of location 0.
  if (Kelto_Progress::GetLevelPoints(id / 30, id % 30) > 0) return true;
  const int before = id - 1;
  return Kelto_Progress::GetLevelPoints(before / 30, before % 30) > 0;
}

// The highest open level, not the first unwon one: the scan goes on past a shut level. Whether its
// location is unlocked is not asked here, so Setup checks that itself.
int LevelSelectMenu::CurrentLevel() {
  int current = 0;
  for (int id = 0; id < kLevelCount; ++id)
    if (IsLevelOpen(id)) current = id;
  return current;
}

// The answer is fed straight to SetStarCount: -1 for locked, 0 for open but not won, otherwise the
// stars earned. A level needs both its own turn and an unlocked location.
int LevelSelectMenu::ShownStars(int id) {
  if (!IsLevelOpen(id) || !Upgrade::WasLocationUnlocked(id / 30)) return -1;
  if (Kelto_Progress::GetLevelPoints(id / 30, id % 30) <= 0) return 0;
  return Kelto_Progress::GetLevelStars(id / 30, id % 30);
}

bool LevelSelectMenu::StarsOpen(int location) {
  if (location <= 0) return true;
  // A location without a price stays shut, and the check also keeps the index below inside the
  // table.
  if (location >= static_cast<int>(CONST::LOCATION_START_PRICE.size())) return false;
  return Kelto_Progress::GetStarCount() >= CONST::LOCATION_START_PRICE[location];
}

engine::Vec2 LevelSelectMenu::ButtonPosition(int level) {
  // The clamp guards the row alone, so callers pass the place on the page, id % 30.
  const int row = std::clamp(level, 0, kLevelsPerLocation - 1) / kPerRow;
  int column = level % kPerRow;
  // The path snakes: the middle row runs back from right to left.
  if (row == 1) column = kPerRow - 1 - column;
  // Columns are centred on 4.5. Level 9 lands at x 900 in the lowest row and level 10 at x 900
  // right above it; level 0 is at -900.
  return {(column - (kPerRow - 1) / 2.0f) * kColumnStep, kRowY[static_cast<size_t>(row)]};
}

// False means either full lives or too few medals. AnswerLifes needs to tell the two apart, so it
// looks at the lives before calling.
bool LevelSelectMenu::RefillLives() {
  // A refill while every life is there would take the medals for nothing.
  if (Upgrade::GetLifes() >= CONST::MAX_LIFE_COUNT) return false;
  if (!Upgrade::SpendMedals(kRefillMedals)) return false;
  Upgrade::SetMaxLifes();
  return true;
}

// One flag under two names: clearing it here clears it for LevelEnd as well.
bool& LevelSelectMenu::needMove = LevelEnd::needMove;

// --- The screen.

void LevelSelectMenu::OnCreate() {
  CurrencyMenu::OnCreate();
  // The listener holds a Ref instead of a bare pointer, so a call that comes after the map is gone
  // does nothing. The returned handle is what OnRemove needs to end the subscription.
  dealsListener_ = Discount::onChange().Subscribe(
      [ref = engine::Ref<LevelSelectMenu>(this)](const std::vector<Discount>& deals) {
        if (LevelSelectMenu* map = ref.get()) map->OnChange(deals);
      });
}

void LevelSelectMenu::OnRemove() {
  CurrencyMenu::OnRemove();
  Discount::onChange().Unsubscribe(dealsListener_);
}

void LevelSelectMenu::SetActive(bool value) {
  // Read before the base call changes it. Activating a map that is already showing must not run
  // Setup again, since that would restart or drop a walk in progress.
  const bool wasActive = object().activeInHierarchy();
  CurrencyMenu::SetActive(value);
  if (!value || wasActive) return;
  Setup();
  // Deals made after the last level start now. The newest shows at once, unless a walk is
  // due: the walk shows it at its end.
  if (!needMove && StartNewDeals()) OpenHotDeal(static_cast<int>(Discount::list().size()) - 1);
}

// The new-deal mark is cleared on reading, so a deal pops up by itself once. The answer is false
// when the mark was set but the cleanup left no deal to show.
bool LevelSelectMenu::StartNewDeals() {
  Discount::StartNext();
  Discount::RemoveUnavailable();
  if (!Discount::isNew()) return false;
  Discount::setIsNew(false);
  return !Discount::list().empty();
}

void LevelSelectMenu::OpenHotDeal(int index, std::function<void()> callback) {
  HotDealMenu* popup = hotDealMenu.get();
  if (!popup || index < 0 || index >= static_cast<int>(Discount::list().size())) {
    // Nothing to show: the way on after the popup is not lost with it.
    if (callback) callback();
    return;
  }
  popup->Show(index, this, std::move(callback));
}

// Icon i stands for deal i of the list, the same index its press hands to OpenHotDeal. Deals
// beyond the number of icons get none, and a type without a sprite leaves the icon's picture as it
// was.
void LevelSelectMenu::OnChange(const std::vector<Discount>& deals) {
  engine::Log("LevelSelectMenu deals " + std::to_string(deals.size()));
  for (size_t i = 0; i < buttonIcons.size(); ++i) {
    engine::Image* icon = buttonIcons[i].get();
    // The parent is the whole button, so hiding it takes away the press area along with the
    // picture.
    Object* holder = icon ? icon->object().parent() : nullptr;
    if (!holder) continue;
    const bool shown = i < deals.size();
    if (shown) {
      const int type = static_cast<int>(deals[i].type());
      if (type >= 0 && type < static_cast<int>(buttonIconSprites.size()))
        icon->sprite = buttonIconSprites[static_cast<size_t>(type)];
    }
    holder->SetActive(shown);
  }
}

void LevelSelectMenu::Setup() {
  int current = CurrentLevel();
  // A location opens by itself once the stars pay for it.
  if (!Upgrade::WasLocationUnlocked(current / 30) && StarsOpen(current / 30))
    Upgrade::UnlockNextLocation(true);
  Upgrade::CheckUnlock();
  // Asked again because the unlocking above may have changed the answer.
  current = CurrentLevel();
  // TickWalk and the deal's callback read the walk's target back from GameLogic, so this has to be
  // set before a walk starts.
  GameLogic::SetLevelLocationNumber(current % 30, current / 30);

  for (int id = 0; id < static_cast<int>(buttons.size()); ++id)
    if (LevelButtonNew* button = buttons[static_cast<size_t>(id)].get())
      button->SetStarCount(ShownStars(id));

  // The avatar stands on the current level, or on the one before while its location is shut.
  // After a first win it stands on the won level and walks.
  const bool open = Upgrade::WasLocationUnlocked(current / 30);
  // With location 1 still shut and level 29 won, current is 30 but the avatar stands on 29, and
  // page 0 is the one shown.
  const int standOn = open ? current : std::max(0, current - 1);
  auto buttonAt = [this](int id) -> LevelButtonNew* {
    return id >= 0 && id < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(id)].get()
                                                            : nullptr;
  };
  currButton = buttonAt(current);
  prevButton = current > 0 ? buttonAt(current - 1) : nullptr;
  _time = 0;
  // _time is the share of the walk still to go: 1 arms it, 0 means none. Without a previous button
  // there is nowhere to start from, and the avatar is just placed.
  if (needMove && prevButton.get() && current > 0) {
    _time = 1;
    if (!open) {
      // No target to walk to: TickWalk takes the empty handle as a short walk that gives a beaten
      // boss its exit and leaves the avatar where it is.
      currButton.reset();
    } else {
      // The target looks locked and the won level starless at the start; TickWalk fills the stars
      // in and opens the target near the end. These lines must follow the loop above, which showed
      // the final state.
      if (LevelButtonNew* c = currButton.get()) c->SetStarCount(-1);
      prevButton->SetStarCount(0);
    }
    PlaceAvatar(current - 1);
  } else {
    PlaceAvatar(standOn);
  }
  // During a walk the bosses are placed as seen from the won level, so one beaten there is still
  // standing when the walk begins.
  PlaceBosses(_time > 0 ? current - 1 : current);
  // Drops a walk that could not be armed; SetActive reads the flag right after Setup and would
  // otherwise hold back a new deal for a walk that never comes.
  needMove = _time > 0;
  ShowFlag(current);

  const int stars = Kelto_Progress::GetStarCount();
  // Starts at 1 because location 0 has no lock.
  for (int l = 1; l < kLocations; ++l) {
    LocationLock& lock = locationLocks[static_cast<size_t>(l)];
    const bool locked = !Upgrade::WasLocationUnlocked(l);
    if (Object* dark = lock.dark.get()) dark->SetActive(locked);
    // Coins can open a location once the last level of the one before it has been won, even while
    // the stars fall short.
    if (Object* unlock = lock.unlockButton.get())
      unlock->SetActive(Kelto_Progress::GetLevelPoints(l - 1, 29) > 0);
    if (engine::Text* label = lock.starLabels.get())
      label->text =
          Digits(stars) + "/" + Digits(CONST::LOCATION_START_PRICE[static_cast<size_t>(l)]);
  }
  ShowLocation(standOn / 30);
  ShowLives();
  ShowShopBadge(Upgrade::GetCoins());
  OnChange(Discount::list());
  MapReveal::StartIfDue(*this, current);
}

void LevelSelectMenu::ShowLocation(int location) {
  // The clamp lets the arrows ask for one page more or less without checking the ends themselves.
  shownLocation = std::clamp(location, 0, kLocations - 1);
  for (int l = 0; l < kLocations; ++l)
    if (Object* page = pages[static_cast<size_t>(l)].get()) page->SetActive(l == shownLocation);
  if (Object* next = nextLocation.get()) next->SetActive(shownLocation < kLocations - 1);
  if (Object* prev = prevLocation.get()) prev->SetActive(shownLocation > 0);
}

void LevelSelectMenu::ShowLives() {
  const int lives = Upgrade::GetLifes();
  if (engine::Text* count = livesCount.get()) count->text = Digits(lives);
  if (engine::Text* timer = livesTimer.get()) {
    const int seconds = Upgrade::GetNextSeconds();
    // The clock is hidden when lives are full or no time is left to count.
    timer->object().SetActive(lives < CONST::MAX_LIFE_COUNT && seconds > 0);
    char clock[16];
    // 125 seconds read 02:05.
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    timer->text = clock;
  }
}

void LevelSelectMenu::OnChangeCoins(int value) {
  CurrencyMenu::OnChangeCoins(value);
  ShowShopBadge(value);
}

void LevelSelectMenu::ShowShopBadge(int coins) {
  engine::Text* count = shopCount.get();
  if (!count) return;
  // Counted as the shop's own badges count, so the two never disagree.
  const int n = ShopMenu::EnabledPowerupCount(coins) + ShopMenu::EnabledPlantCount(coins);
  if (Object* badge = count->object().parent()) badge->SetActive(n > 0);
  count->text = Digits(n);
}

void LevelSelectMenu::PlaceAvatar(int levelId, engine::Vec2 offset) {
  Object* avatar = myAvatar.get();
  if (!avatar || levelId < 0 || levelId >= static_cast<int>(buttons.size())) return;
  LevelButtonNew* button = buttons[static_cast<size_t>(levelId)].get();
  if (!button) return;
  // Moved to the button's own page, so the avatar turns away with that page and shares the
  // coordinates of ButtonPosition.
  avatar->SetParent(button->object().parent(), false);
  avatar->GetComponent<engine::RectTransform>()->anchoredPosition =
      ButtonPosition(levelId % 30) + engine::Vec2{0, 110} + offset;
}

// The order has to match bossAvatars and the pictures in Build, since one index serves all three.
const std::array<BOSS_TYPE, 5> LevelSelectMenu::kBossKinds{BOSS_TYPE::DEFAULT, BOSS_TYPE::DRACULA,
                                                           BOSS_TYPE::ZOMBOPOLEON, BOSS_TYPE::DYSON,
                                                           BOSS_TYPE::KING};

namespace {
constexpr engine::Vec2 kBossOffset{-60, 100};
// The search may run beyond the map's levels, so those who place a boss test the found id against
// kLevelCount.
constexpr int kLastBossSearch = 119;
}  // namespace

bool LevelSelectMenu::IsBossLevel(BOSS_TYPE kind, int levelId) {
  if (levelId < 0) return false;
  return CONST::MUST_BOSS_DIE(kind, levelId / 30, levelId % 30) ||
         CONST::MUST_BOSS_RETIRE(kind, levelId / 30, levelId % 30);
}

// The level from itself counts as a find; to look past a beaten boss the caller passes from + 1.
// The answer is -1 when no level is left for this boss.
int LevelSelectMenu::NextBossLevel(BOSS_TYPE kind, int from) {
  for (int j = std::max(0, from); j <= kLastBossSearch; ++j)
    if (IsBossLevel(kind, j)) return j;
  return -1;
}

// Hides the object when the level has no button, but does not show it on success; callers pass the
// answer on to SetActive.
bool LevelSelectMenu::PlaceAt(Object& object, int levelId, engine::Vec2 offset) {
  LevelButtonNew* button = levelId >= 0 && levelId < static_cast<int>(buttons.size())
                               ? buttons[static_cast<size_t>(levelId)].get()
                               : nullptr;
  if (!button) {
    object.SetActive(false);
    return false;
  }
  object.SetParent(button->object().parent(), false);
  object.GetComponent<engine::RectTransform>()->anchoredPosition =
      ButtonPosition(levelId % 30) + offset;
  // A boss that left the map was shrunk to nothing by TickWalk, so without this reset it would be
  // placed but stay invisible.
  object.transform().SetLocalScale({1, 1, 1});
  return true;
}

void LevelSelectMenu::PlaceBosses(int from) {
  _bossMoveTo = -1;
  _bossMove.reset();
  for (size_t k = 0; k < bossAvatars.size(); ++k) {
    Object* avatar = bossAvatars[k].get();
    if (!avatar) continue;
    const BOSS_TYPE kind = kBossKinds[k];
    if (IsBossLevel(kind, from) && from <= 87 &&
        Kelto_Progress::GetLevelPoints(from / 30, from % 30) > 0) {
      // The boss was just beaten: it stands there and goes on with the walk.
      avatar->SetActive(PlaceAt(*avatar, from, kBossOffset));
      _bossMove = avatar;
      _bossMoveTo = NextBossLevel(kind, from + 1);
      continue;
    }
    const int j = NextBossLevel(kind, from);
    // PlaceAt comes last in the chain because it moves the avatar: the level must first exist on
    // the map and be unbeaten.
    const bool shown = j >= 0 && j < kLevelCount &&
                       Kelto_Progress::GetLevelPoints(j / 30, j % 30) <= 0 &&
                       PlaceAt(*avatar, j, kBossOffset);
    avatar->SetActive(shown);
  }
}

// Looks at the briefing's first lecture alone. An empty answer means there is nothing new to show,
// and NoveltyLevel relies on that to pass the level over.
std::string LevelSelectMenu::NoveltyIcon(int levelId) {
  const Briefing& briefing = AllBriefing::Get(levelId);
  if (briefing.lectures.empty()) return "";
  const int desk = static_cast<int>(briefing.lectures.front().deskObject);
  if (desk < 0 || desk >= static_cast<int>(Briefing::TEXTURE_NAMES.size())) return "";
  return BriefingMenu::IconFor(std::string(Briefing::TEXTURE_NAMES[static_cast<size_t>(desk)]));
}

int LevelSelectMenu::NoveltyLevel(int from) {
  for (int k = std::max(0, from); k < kLevelCount; ++k) {
    // A level that was tried and lost is no longer news, so having played it is enough to skip it.
    if (Kelto_Progress::GetLevelPoints(k / 30, k % 30) > 0 ||
        Kelto_Progress::WasPlayed(k / 30, k % 30))
      continue;
    if (!NoveltyIcon(k).empty()) return k;
  }
  return -1;
}

void LevelSelectMenu::ShowFlag(int current) {
  Object* pennant = flag.get();
  if (!pennant) return;
  const int k = NoveltyLevel(current);
  LevelButtonNew* button = k >= 0 && k < static_cast<int>(buttons.size())
                               ? buttons[static_cast<size_t>(k)].get()
                               : nullptr;
  pennant->SetActive(button != nullptr);
  if (!button) return;
  pennant->SetParent(button->object().parent(), false);
  pennant->GetComponent<engine::RectTransform>()->anchoredPosition =
      ButtonPosition(k % 30) + engine::Vec2{62, 96};
  if (engine::Image* icon = flagIcon.get()) icon->sprite = NoveltyIcon(k);
}

engine::Vec2 LevelSelectMenu::WalkPoint(engine::Vec2 from, engine::Vec2 to, float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  // Eases in and out along the line: at u 0.25 the avatar has covered about 0.16 of the way, at
  // 0.5 exactly half. The hop is 0 at both ends and 70 at the middle, so it leaves from and lands
  // on the buttons.
  const float t = u * u * (3 - 2 * u);
  constexpr float kHop = 70;
  return from + (to - from) * t + engine::Vec2{0, kHop * std::sin(3.14159265f * u)};
}

// Stars light one by one as time falls from 1: at 0.7 one shows, at 0.5 two, and three are there
// shortly after 0.4, well before the walk ends.
int LevelSelectMenu::WalkStars(int stars, float time) {
  return std::min(stars, static_cast<int>((1 - time) * 5));
}

void LevelSelectMenu::TickWalk() {
  // Set before the early return, so the blocker is also taken off on frames without a walk.
  if (Object* blocker = lockInput.get()) blocker->SetActive(_time > 0);
  if (_time <= 0) return;
  _time -= time().deltaTime / kWalkSeconds;
  // The target c is the level Setup stored and p the level just won, where the avatar starts.
  const int c = GameLogic::levelLocationNumber();
  const int p = c - 1;
  LevelButtonNew* curr = currButton.get();
  // The target opens for the last quarter of the walk.
  if (_time <= 0.25f && curr) curr->SetStarCount(0);
  if (Object* boss = _bossMove.get(); boss && _bossMoveTo < 0) {
    // A boss with no later level swells and is gone.
    const float u = 1 - std::max(_time, 0.0f);
    // The scale rises to 1.5 at u 0.1, is back to 1 at 0.2 and reaches 0 at about 0.273; the max
    // keeps it from going negative after that.
    const float s = std::max(1 + 10 * u - 50 * u * u, 0.0f);
    boss->transform().SetLocalScale({s, s, 1});
  }
  // A walk without a target stops when less than 0.725 is left, just after a boss with no later
  // level has shrunk away. With a target it runs to the end.
  if (_time <= 0 || (_time < 0.725f && !curr)) {
    // Both are cleared before the popup or the briefing opens, so coming back to the map does not
    // start the walk over.
    _time = 0;
    needMove = false;
    if (Object* boss = _bossMove.get()) {
      // A boss with a later level jumps there now; one without is hidden. The order matters, as
      // PlaceAt must not be tried with an id past the map.
      const bool shown =
          _bossMoveTo >= 0 && _bossMoveTo < kLevelCount && PlaceAt(*boss, _bossMoveTo, kBossOffset);
      boss->SetActive(shown);
    }
    if (Object* blocker = lockInput.get()) blocker->SetActive(false);
    // With the next location shut the walk ends here: the avatar stays on the won level, and
    // neither a deal nor a briefing opens.
    if (curr) {
      PlaceAvatar(c);
      // The full count is set once more, since a long frame can skip the last steps of WalkStars.
      if (LevelButtonNew* prev = prevButton.get())
        prev->SetStarCount(Kelto_Progress::GetLevelStars(p / 30, p % 30));
      // A deal made by the won level shows first; its close opens the briefing.
      if (StartNewDeals())
        OpenHotDeal(static_cast<int>(Discount::list().size()) - 1,
                    [ref = engine::Ref<LevelSelectMenu>(this)] {
                      if (LevelSelectMenu* map = ref.get())
                        map->PlayLevel(GameLogic::levelLocationNumber());
                    });
      else
        PlayLevel(c);
    }
    return;
  }
  if (!curr) return;
  const int stars = Kelto_Progress::GetLevelStars(p / 30, p % 30);
  // Going from level 29 to 30 changes the page, and the won level is not on the one shown, so its
  // stars are set at once instead of counted up.
  if (LevelButtonNew* prev = prevButton.get())
    prev->SetStarCount(c % 30 == 0 ? stars : WalkStars(stars, _time));
  // Across two pages the avatar goes straight to the new one.
  if (c % 30 == 0) {
    PlaceAvatar(c);
    return;
  }
  const engine::Vec2 from = ButtonPosition(p % 30), to = ButtonPosition(c % 30);
  // PlaceAvatar adds the place of p itself, so it is taken off the walk point to leave the pure
  // offset.
  PlaceAvatar(p, WalkPoint(from, to, 1 - _time) - from);
}

void LevelSelectMenu::Tick() {
  CurrencyMenu::Tick();
  TickWalk();
  livesClock_ -= time().deltaTime;
  if (livesClock_ > 0) return;
  // The walk needs every frame, the lives clock one refresh a second.
  livesClock_ = 1;
  ShowLives();
}

void LevelSelectMenu::PlayLevel(int number) {
  engine::Log("PlayLevel " + std::to_string(number));
  BriefingMenu* briefing = briefingMenu.get();
  if (!briefing) return;
  // The briefing is filled for the level before it opens over the map.
  briefing->Setup(number);
  briefing->OpenWithBack(this);
}

// Location 0 is refused because it is never locked. The caption counts on the location names lying
// one after another in TEXT_ID.
void LevelSelectMenu::OpenLocation(int index) {
  WaitMenu* question = openLocationWindow.get();
  if (!question || index < 1 || index >= kLocations) return;
  const std::string caption = LocalizedTexts::GetValue(
      static_cast<TEXT_ID>(static_cast<int>(TEXT_ID::LOCATION_NAME_1) + index));
  const std::string text = Digits(Kelto_Progress::GetStarCount()) + "/" +
                           Digits(CONST::LOCATION_START_PRICE[static_cast<size_t>(index)]) + "\n" +
                           MenuTexts::Get(MENU_TEXT::UNLOCK_FOR_COINS) + " " +
                           Digits(CONST::PRICE_SPEC[8]);
  question->Show(caption, text, false, true, true, this,
                 [self = engine::Ref<LevelSelectMenu>(this)](bool yes) {
                   if (LevelSelectMenu* map = self.get(); map && yes) map->BuyUnlock();
                 });
}

void LevelSelectMenu::BuyUnlock() {
  if (Upgrade::SpendCoins(CONST::PRICE_SPEC[8])) {
    // UnlockNextLocation picks the location, so its answer decides which page is turned to.
    const int location = Upgrade::UnlockNextLocation(true);
    engine::Log("LevelSelectMenu unlocked location " + std::to_string(location));
    Setup();
    // After Setup, because Setup turns to the avatar's page.
    ShowLocation(location);
    return;
  }
  // No coin shop on this platform yet: the player is told how many coins are missing.
  WaitMenu* wait = waitMenu.get();
  if (!wait) return;
  const std::string shortfall = Digits(CONST::PRICE_SPEC[8] - Upgrade::GetCoins());
  wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION),
             MenuTexts::Get(MENU_TEXT::COINS_MISSING) + " " + shortfall, false, true, false, this,
             nullptr);
}

void LevelSelectMenu::ShowLifes() {
  WaitMenu* dialog = healthMenu.get();
  if (!dialog) return;
  dialog->Show(LocalizedTexts::GetValue(TEXT_ID::BUY_LIFE_CAPTION),
               LocalizedTexts::GetValue(TEXT_ID::BUY_LIFE_TEXT), false, true, true, this,
               [self = engine::Ref<LevelSelectMenu>(this)](bool yes) {
                 if (LevelSelectMenu* map = self.get()) map->AnswerLifes(yes);
               });
}

void LevelSelectMenu::AnswerLifes(bool yes) {
  if (!yes) return;
  // Must be read before RefillLives, which fills the lives on success and gives the same false for
  // both refusals.
  const bool full = Upgrade::GetLifes() >= CONST::MAX_LIFE_COUNT;
  if (RefillLives()) {
    ShowLives();
    return;
  }
  WaitMenu* wait = waitMenu.get();
  if (!wait) return;
  if (full)
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::BUY_LIFE_CAPTION),
               MenuTexts::Get(MENU_TEXT::LIVES_FULL), false, true, false, this, nullptr);
  else
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION),
               LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT), false, true, false, this,
               nullptr);
}

void LevelSelectMenu::ClickBackButton() {
  // Leaving in the middle of a walk would cut off the briefing or deal at its end.
  if (_time > 0) return;
  // The map is in front as the open popup, or as the active menu while no popup is open. With
  // another popup above it the press is ignored.
  const bool front = activePopupMenu() == this || (!activePopupMenu() && activeMenu() == this);
  if (!front) return;
  if (BaseMenu* main = mainMenu.get()) main->Open();
}

// --- The look.

namespace {

LevelButtonNew& BuildButton(Object& page, int id, LevelSelectMenu& map) {
  const engine::Vec2 at = LevelSelectMenu::ButtonPosition(id % 30);
  ButtonOnlyLeft& press =
      ui_look::RoundButton(page, "Level_" + std::to_string(id),
                           Place::At(kCentre, kCentre, at, {130, 130}), menu_look::kOrange, 65);
  auto& button = press.object().AddComponent<LevelButtonNew>();
  button.back = &press;
  button.number =
      &ui_look::Label(press.object(), "Number", Place::Fill(), std::to_string(id % 30 + 1), 64);
  button.lock = &menu_look::Picture(press.object(), "Lock", Place::Fill(24), "icon_lock").object();
  for (int s = 0; s < 3; ++s) {
    // The holder carries the empty star under the lit one, so an open level can show a star not
    // yet earned by hiding the lit picture alone. The three sit at x -46, 0 and 46.
    Object& holder = ui_look::Node(press.object(), "Star" + std::to_string(s),
                                   Place::At({0.5f, 0}, kCentre, {(s - 1) * 46.0f, -8}, {50, 50}));
    menu_look::Picture(holder, "Back", Place::Fill(), "icon_star_empty");
    button.stars[static_cast<size_t>(s)] =
        &menu_look::Picture(holder, "Lit", Place::Fill(), "icon_star").object();
  }
  const engine::Ref<LevelSelectMenu> ref(&map);
  // Keeps a Ref and the id by value, as the map reference passed in should not be held past this
  // call. SetStarCount blocks the press while the level is locked.
  press.onClick.AddListener([ref, id] {
    if (LevelSelectMenu* m = ref.get()) m->PlayLevel(id);
  });
  return button;
}

}  // namespace

LevelSelectMenu& LevelSelectMenu::Build(Object& root) {
  Object& self = ui_look::Node(root, "LevelSelectMenu", Place::Fill());
  auto& menu = self.AddComponent<LevelSelectMenu>();
  const engine::Ref<LevelSelectMenu> ref(&menu);

  for (int l = 0; l < kLocations; ++l) {
    Object& page = ui_look::Node(self, "Location_" + std::to_string(l), Place::Fill());
    char picture[16];
    std::snprintf(picture, sizeof picture, "map_%02d", l);
    engine::Image& back = menu_look::Picture(
        page, "Picture", Place::At(kCentre, kCentre, {0, 0}, {2560, 1280}), picture);
    back.color = {1, 1, 1, 1};
    ui_look::Label(page, "Name", Place::At({0.5f, 1}, {0.5f, 1}, {0, -30}, {1200, 110}),
                   LocalizedTexts::GetValue(
                       static_cast<TEXT_ID>(static_cast<int>(TEXT_ID::LOCATION_NAME_1) + l)),
                   76);
    // Buttons are added in id order over all the pages, which is what lets the rest of the code
    // use buttons[id].
    for (int level = 0; level < kLevelsPerLocation; ++level)
      menu.buttons.emplace_back(&BuildButton(page, l * 30 + level, menu));
    menu.pages[static_cast<size_t>(l)] = &page;
    if (l == 0) continue;

    LocationLock& lock = menu.locationLocks[static_cast<size_t>(l)];
    // The padlock, the star count and the unlock button are children of this panel, so Setup
    // removes the whole lock by hiding it.
    engine::Image& dark =
        ui_look::Panel(page, "Lock", Place::Fill(), {0.05f, 0.04f, 0.1f, 0.55f}, 0);
    lock.dark = &dark.object();
    menu_look::Picture(dark.object(), "Padlock", Place::At(kCentre, kCentre, {0, 170}, {260, 260}),
                       "icon_lock");
    Object& starRow =
        ui_look::Node(dark.object(), "Stars", Place::At(kCentre, kCentre, {0, -20}, {500, 110}));
    menu_look::Picture(starRow, "Star", Place::At({0, 0.5f}, kCentre, {50, 0}, {100, 100}),
                       "icon_star");
    lock.starLabels =
        &ui_look::Label(starRow, "Count", Place::At({0, 0.5f}, {0, 0.5f}, {110, 0}, {390, 110}),
                        "0/0", 80, engine::TextAnchor::MiddleLeft);
    ButtonOnlyLeft& unlock =
        menu_look::CaptionButton(dark.object(), "UnlockLocation_" + std::to_string(l),
                                 Place::At(kCentre, kCentre, {0, -200}, {520, 150}),
                                 menu_look::kGold, Digits(CONST::PRICE_SPEC[8]), 64);
    menu_look::Picture(unlock.object(), "Coin", Place::At({0, 0.5f}, kCentre, {80, 0}, {90, 90}),
                       "icon_coin");
    unlock.onClick.AddListener([ref, l] {
      if (LevelSelectMenu* m = ref.get()) m->OpenLocation(l);
    });
    lock.unlockButton = &unlock.object();
  }

  static constexpr const char* kBossPictures[] = {"avatar_boss_default", "avatar_boss_dracula",
                                                  "avatar_boss_zombopoleon", "avatar_boss_dyson",
                                                  "avatar_boss_king"};
  // The pictures are taken by the same index as kBossKinds, so a new boss needs an entry in both
  // and a place in bossAvatars.
  for (size_t k = 0; k < menu.bossAvatars.size(); ++k) {
    Object& boss =
        menu_look::Picture(self, std::string("BossAvatar_") + std::to_string(k),
                           Place::At(kCentre, kCentre, {0, 0}, {110, 110}), kBossPictures[k])
            .object();
    boss.SetActive(false);
    menu.bossAvatars[k] = &boss;
  }

  // The novelty flag: a pole with a pennant carrying the new thing's picture.
  Object& flag = ui_look::Node(self, "NoveltyFlag", Place::At(kCentre, {0, 0}, {0, 0}, {120, 150}));
  ui_look::Panel(flag, "Pole", Place::At({0, 0}, {0, 0}, {0, 0}, {10, 150}),
                 {0.98f, 0.94f, 0.85f, 1}, 4)
      .raycastTarget = false;
  ui_look::Shape(flag, "Pennant", Place::At({0, 1}, {0, 1}, {8, 0}, {110, 90}),
                 {{0, 0}, {1, 0.5f}, {0, 1}}, menu_look::kRed, 5);
  menu.flagIcon =
      &menu_look::Picture(flag, "Icon", Place::At({0, 1}, {0.5f, 0.5f}, {44, -45}, {62, 62}), "");
  menu.flag = &flag;
  flag.SetActive(false);

  menu.myAvatar =
      &menu_look::Picture(self, "Avatar", Place::At(kCentre, kCentre, {0, 0}, {110, 110}),
                          "icon_sunflower")
           .object();

  ButtonOnlyLeft& back = ui_look::RoundButton(
      self, "MapBack", Place::At({0, 1}, {0, 1}, {40, -40}, {150, 150}), menu_look::kRed, 75);
  menu_look::Picture(back.object(), "Icon", Place::Fill(26), "icon_back");
  // Goes through ClickBackButton, so its checks for a running walk and a popup in front hold for
  // this button too.
  back.onClick.AddListener([ref] {
    if (LevelSelectMenu* m = ref.get()) m->ClickBackButton();
  });

  ButtonOnlyLeft& next = ui_look::RoundButton(
      self, "NextLocation", Place::At({1, 0}, {1, 0}, {-40, 40}, {170, 150}), menu_look::kBlue, 75);
  menu_look::Picture(next.object(), "Icon", Place::Fill(26), "icon_arrow");
  next.onClick.AddListener([ref] {
    if (LevelSelectMenu* m = ref.get()) m->ShowLocation(m->shownLocation + 1);
  });
  menu.nextLocation = &next.object();
  ButtonOnlyLeft& prev = ui_look::RoundButton(
      self, "PrevLocation", Place::At({0, 0}, {0, 0}, {40, 40}, {170, 150}), menu_look::kBlue, 75);
  menu_look::Picture(prev.object(), "Icon", Place::Fill(26), "icon_arrow_left");
  prev.onClick.AddListener([ref] {
    if (LevelSelectMenu* m = ref.get()) m->ShowLocation(m->shownLocation - 1);
  });
  menu.prevLocation = &prev.object();

  // The lives: a heart with the count, the time to the next one beside it.
  ButtonOnlyLeft& lives = ui_look::RoundButton(self, "LivesButton",
                                               Place::At({0.5f, 0}, {0.5f, 0}, {0, 30}, {400, 140}),
                                               menu_look::kRed, 70);
  menu_look::Picture(lives.object(), "Heart", Place::At({0, 0.5f}, kCentre, {75, 0}, {110, 110}),
                     "icon_heart");
  menu.livesCount = &ui_look::Label(lives.object(), "Count",
                                    Place::At({0, 0.5f}, kCentre, {75, 0}, {110, 110}), "5", 60);
  menu.livesTimer = &ui_look::Label(
      lives.object(), "Timer", Place::At({1, 0.5f}, {1, 0.5f}, {-20, 0}, {240, 110}), "00:00", 60);
  lives.onClick.AddListener([ref] {
    if (LevelSelectMenu* m = ref.get()) m->ShowLifes();
  });

  // The hot-deal icons, in the top row after the shop and achievements buttons; shown while
  // deals run.
  menu.buttonIconSprites = {"deal_icon_partial", "deal_icon_complete", "deal_icon_group",
                            "deal_icon_pack", "deal_icon_coins"};
  // Icons stand 180 apart, the first at x 580 and the third at 940. They begin with the first
  // picture; OnChange swaps in the one for the deal's type, so the sprite list must keep the order
  // of those types.
  for (size_t i = 0; i < menu.buttonIcons.size(); ++i) {
    const int index = static_cast<int>(i);
    ButtonOnlyLeft& deal = ui_look::RoundButton(
        self, "MapDeal_" + std::to_string(i),
        Place::At({0, 1}, {0, 1}, {580 + 180.0f * index, -40}, {150, 150}), menu_look::kRed, 75);
    menu.buttonIcons[i] =
        &menu_look::Picture(deal.object(), "Icon", Place::Fill(6), menu.buttonIconSprites[0]);
    deal.onClick.AddListener([ref, index] {
      if (LevelSelectMenu* m = ref.get()) m->OpenHotDeal(index);
    });
    deal.object().SetActive(false);
  }
  menu.OnChange(Discount::list());

  // Made before the blocker so that the counters lie under it as well.
  menu.BuildCounters(self);
  // Over everything: while the avatar walks nothing can be pressed.
  engine::Image& blocker =
      ui_look::Panel(self, "WalkLock", Place::Fill(), engine::Color::clear(), 0);
  blocker.object().SetActive(false);
  menu.lockInput = &blocker.object();
  // Starting hidden makes the first SetActive(true) a real change from off to on, which is what
  // runs Setup.
  self.SetActive(false);
  return menu;
}
