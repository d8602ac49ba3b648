#include "art/picture_catalogue.h"

#include <algorithm>

const std::vector<PictureSpec>& PictureCatalogue::all() {
  static const std::vector<PictureSpec> pictures = {
      {"background_1", "background_1.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_2", "background_2.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_3", "background_3.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_4", "background_4.svg", {12.8f, 6.4f}, "", 1.0f},
      {"shelf_1", "shelf_1.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_2", "shelf_2.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_3", "shelf_3.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_4", "shelf_4.svg", {1.6f, 1.28f}, "", 1.25f},
      {"boom", "boom.svg", {10.0f, 10.0f}, "", 1.0f},
      {"fire", "fire.svg", {6.0f, 6.0f}, "", 1.0f},
      {"bag", "bag.svg", {2.2f, 2.2f}, "", 1.25f},
      {"bag_lower", "bag_lower.svg", {2.2f, 2.2f}, "", 1.25f},
      {"bubble", "bubble.svg", {1.4f, 1.0f}, "effects", 1.25f},
      {"bubble_reload", "bubble_reload.svg", {1.4f, 1.0f}, "effects", 1.25f},
      {"bubble_angry", "bubble_angry.svg", {1.4f, 1.0f}, "effects", 1.25f},
      {"point_coin", "point_coin.svg", {0.4f, 0.4f}, "effects", 1.25f},
      {"heal_icon", "heal_icon.svg", {0.5f, 0.5f}, "effects", 1.25f},
      {"sparkle", "sparkle.svg", {0.6f, 0.6f}, "effects", 1.25f},
      {"smoke", "smoke.svg", {0.6f, 0.6f}, "effects", 1.25f},
      {"aim_dot", "aim_dot.svg", {0.2f, 0.2f}, "effects", 1.25f},
      {"target_arrow", "target_arrow.svg", {0.5f, 0.6f}, "effects", 1.25f},
      {"freeze_ice", "freeze_ice.svg", {0.9f, 1.0f}, "effects", 1.25f},
      {"slow_mark", "slow_mark.svg", {0.7f, 0.3f}, "effects", 1.25f},
      {"poison_bubbles", "poison_bubbles.svg", {0.6f, 0.6f}, "effects", 1.25f},
      {"comic_kaboom", "comic_kaboom.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_godlike", "comic_godlike.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_smashed", "comic_smashed.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_clink", "comic_clink.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_pow", "comic_pow.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_flash", "comic_flash.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_freeze", "comic_freeze.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_stun", "comic_stun.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_poison", "comic_poison.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_seeds", "comic_seeds.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_rocks", "comic_rocks.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_coins_silver", "comic_coins_silver.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_coins_gold", "comic_coins_gold.svg", {1.8f, 0.9f}, "effects", 1.5f},
      {"comic_attack", "comic_attack.svg", {1.8f, 0.9f}, "effects", 1.5f},
  };
  return pictures;
}

const PictureSpec* PictureCatalogue::Find(const std::string& name) {
  const auto& list = all();
  auto it =
      std::find_if(list.begin(), list.end(), [&](const PictureSpec& p) { return p.name == name; });
  return it == list.end() ? nullptr : &*it;
}
