// The offer of a fighter's temporary upgrade to its top level: the fighter's picture with one
// badge (from the second level) or two (from the base level), and either a free offer with OK
// alone or a priced one with the price, the picture object, OK (buy) and the no button. It is a
// `WaitMenu`; what taking the offer does is the caller's callback.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "screens/wait_menu.h"

namespace engine {
class Image;
}

class TempUpgradeMenu : public WaitMenu {
 public:
  // Three fighter pictures, each inside its own holder (its parent object).
  std::array<engine::Ref<engine::Image>, 3> plantIcon;
  // By UPGRADE_ENTITY.
  std::vector<std::string> plantSprites;

  // Fighter `index` (an UPGRADE_ENTITY) now at level `value`; `price` empty for a free offer.
  void Show(int index, int value, const std::string& price, BaseMenu* backMenu, Callback callback);

  static TempUpgradeMenu& Build(engine::Object& root, const std::string& name = "TempUpgradeMenu");
};
