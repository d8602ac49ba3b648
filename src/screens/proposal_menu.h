// The end-of-level screen's offer dialog: the question dialog with a picture of the offered shop
// item beside its words. A fighter's upgrade shows the fighter in the frame and stars of the
// level it would reach, as the shop's rows do; any other item shows its own row picture.
//
// Control names: its object's name + "Ok" and + "No" ("BattleProposalMenuOk").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/shop_item.h"
#include "screens/wait_menu.h"

namespace engine {
class Image;
}

class ProposalMenu : public WaitMenu {
 public:
  // The item's picture; the fighter frame behind it and the stars in front of it.
  engine::Ref<engine::Image> picture;
  std::array<engine::Ref<engine::Image>, 2> frame;
  // The fighter frames and stars by upgrade level 0 to 2.
  std::vector<std::string> backFrameSprites;
  std::vector<std::string> frontFrameSprites;

  // Shows `sprite` as the side picture; `frameLevel` 0 to 2 puts it in the fighter frame of
  // that level, -1 shows it bare.
  void SetPicture(const std::string& sprite, int frameLevel);

  // The picture of each shop item the end screen may offer, by `SHOP_ITEM` value (the fighter
  // upgrades, the power-up offers, the coin packs, the all-fighters upgrade and the artifact).
  static const std::vector<std::string>& ItemSprites();
  // The fighter frame an offer shows: the level a fighter's upgrade reaches, -1 for the rest.
  static int FrameLevel(SHOP_ITEM offer);

  static ProposalMenu& Build(engine::Object& root, const std::string& name);
};
