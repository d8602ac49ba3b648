// The OK-only message that tells the player what was obtained, with its picture: a fighter in
// the frame of its upgrade level (or a single icon for the shop's later rows), a power-up, a
// coin pack or a medal pack. It is a `WaitMenu` with icons; `UNKNOWN` keeps the icons of its
// previous use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "screens/wait_menu.h"

namespace engine {
class Image;
}

class SuccessMenu : public WaitMenu {
 public:
  enum class SUCCESS_TYPE : int { UNKNOWN = -1, PLANTS = 0, POWERUPS = 1, COINS = 2, MEDALS = 3 };

  // The single icon.
  engine::Ref<engine::Image> coinsIcon;
  // A fighter's three layers: back (its level's frame), the fighter, front (its level's badge).
  std::array<engine::Ref<engine::Image>, 3> plantIcons;
  std::vector<std::string> powerupsSprites;
  std::vector<std::string> coinsSprites;
  std::vector<std::string> medalsSprites;
  std::vector<std::string> backPlantIconSprites;
  std::vector<std::string> frontPlantIconSprites;
  // The shop's fighter slots in shop order, then the single icons of its later rows.
  std::vector<std::string> plantIconSprites;

  // An OK message with the picture of `type` number `value`. A value with no picture leaves
  // the icons as they are.
  void Show(const std::string& caption, const std::string& description, BaseMenu* backMenu,
            SUCCESS_TYPE type, int value, Callback callback);

  // Builds the hidden dialog (controls "SuccessMenuOk", ...) with the game's pictures.
  static SuccessMenu& Build(engine::Object& root, const std::string& name = "SuccessMenu");

 private:
  void ShowSingle(const std::vector<std::string>& sprites, int value);
};
