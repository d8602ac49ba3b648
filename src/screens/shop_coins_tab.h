// The shop's coin lists: with `startIndex` COINS_10 the five coin packs (a sixth row, restoring
// purchases, stays hidden); with COINS_FREE the free rewards: a video for coins, the one-time
// like and follow rewards (each shown until it has been paid). The rows stack from the top.
//
// `ShopMedalsTab`, in the same file for its few lines, fills the medal packs' rows.
#pragma once

#include <string>
#include <vector>

#include "economy/shop_item.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class ShopCoinsSlot;

class ShopCoinsTab : public engine::Component {
 public:
  // The preference keys set once the like and the follow have been rewarded.
  static constexpr const char* kLikeKey = "kelto_fb_like";
  static constexpr const char* kFollowKey = "kelto_tw_follow";

  std::vector<engine::Ref<ShopCoinsSlot>> slots;
  engine::Ref<engine::RectTransform> content;
  SHOP_ITEM startIndex = SHOP_ITEM::COINS_FREE;

  void OnActivate() override;
};

class ShopMedalsTab : public engine::Component {
 public:
  std::vector<engine::Ref<ShopCoinsSlot>> slots;

  void OnActivate() override;
};
