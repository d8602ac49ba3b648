// One of the three power-up buttons of the battle screen: the airstrike (ANNIHILATION), the
// untouchability (UNTOUCHABLE) and the first aid (FIRS_AID). It shows how many charges can be
// used now (the wallet's stored charges plus the free ones given in this battle, at most 99 on
// the badge), greys itself out while its power-up cannot be used (the battle starting or over,
// an airstrike under way, the untouchability's 3 s lock, no bag to heal), stays locked (no
// badge, the locked look) in a battle whose teaching level has no points yet, and flashes for
// 4 s after every 12 s of being usable while the field calls for it (a crowd of 7 enemies for
// the airstrike or the untouchability, by which has more charges; bags below half for the first
// aid).
//
// The battle screen (`GameMenu`) owns the three buttons, handles their clicks and spends the
// charges; the tutorial's gift of two free charges (`AddExtra`) unlocks the power-up for good,
// and free charges left at a win are stored.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class PowerupButton : public engine::Component {
 public:
  static constexpr int ANNIHILATION = 0;
  static constexpr int UNTOUCHABLE = 1;
  static constexpr int FIRS_AID = 2;
  // Seconds the untouchability stays disabled after use.
  static constexpr float kLockTime = 3;

  int id = -1;
  // The label of the usable charges; its parent is the badge.
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Button> button;
  // The button's picture (its target graphic).
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Object> flash;
  engine::Ref<engine::Object> hint;
  // [0] the locked look, [1] the usable look.
  std::array<std::string, 2> backButtonSprite;
  int _count = -100;
  float _lockTime = 0;
  float _time = 0;
  int _extra = 0;
  bool canUse = true;

  void Tick() override;

  void Reset();
  void AddExtra();
  bool UseExtra();
  void WinLevel();
  void SetLockTime() { _lockTime = kLockTime; }

  // The teaching level (of location 0) of power-up `id`; -1 for none.
  static int TeachingLevel(int id);
  // The count shown: -1 (no badge) when locked, else the stored and free charges.
  static int ShownCount(bool canUse, int stored, int extra);
  // The badge's text for a shown count.
  static std::string BadgeText(int shown);
  // Whether the field calls for power-up `id`'s flash: `enemies` living, the bags' total
  // health, the stored airstrike and untouchability charges, and whether the button is
  // disabled.
  static bool HintHolds(int id, int enemies, int bags, int annihilation, int untouchable,
                        bool disabled);
  bool flashing() const;

 private:
  void Redraw();
};
