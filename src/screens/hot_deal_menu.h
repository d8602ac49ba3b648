// The hot-deal popup: one current hot deal with the banner of its kind, its discount, one or two
// lines of what it grants, the list of what it includes with the counts, its price and a
// countdown to its end that runs every frame (hours:minutes from an hour on, minutes:seconds
// under it, 00:00 once over). Taking the deal grants its goods and shows the success popup; a
// deal that has ended or left the list in the meantime says so and grants nothing. The level
// map opens it on a new deal and from its deal icons; the shop's sales rows open it too.
//
// Control names: "HotDealBuy", "HotDealClose".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/discount.h"
#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class WaitMenu;

class HotDealMenu : public BaseMenu {
 public:
  struct Slot {
    engine::Ref<engine::Object> lineObject;
    // Back frame (holding the other two), fighter, front frame.
    std::array<engine::Ref<engine::Image>, 3> plantIcons;
    engine::Ref<engine::Image> coinOrPowerupIcon;
    engine::Ref<engine::Text> description;

    void Setup(int coinIndex, int powerupIndex, int plantIndex, int plantValue,
               const HotDealMenu& hotDealMenu, const std::string& description);
  };

  std::optional<Discount> _discount;
  std::array<Slot, 5> slots;
  engine::Ref<engine::RectTransform> window;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Image> banner;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Text> discountValue;
  std::vector<std::string> powerupsSprites;
  std::vector<std::string> coinsSprites;
  std::vector<std::string> backPlantIconSprites;
  std::vector<std::string> frontPlantIconSprites;
  std::vector<std::string> plantIconSprites;
  std::vector<std::string> bannerSprites;
  std::function<void()> _callback;
  engine::Ref<BaseMenu> successMenu;
  // Where a deal that can no longer be taken is told.
  engine::Ref<WaitMenu> waitMenu;

  HotDealMenu() { popup = true; }

  // Fills the popup with deal `index` of the list and, with a back menu, opens it over that.
  void Show(int index, BaseMenu* backMenu, std::function<void()> callback);
  void Show(int index) { Show(index, nullptr, nullptr); }
  // The buy button.
  void Buy();
  void ClickBackButton() override;
  void Tick() override;

  // The countdown label for `expired` at `now`.
  static std::string TimerText(engine::Ticks expired, engine::Ticks now);

  static HotDealMenu& Build(engine::Object& root, const std::string& name = "HotDealMenu");
};
