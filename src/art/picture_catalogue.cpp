/*
 * Holds the fixed table of pictures as compiled-in data and looks entries up by name. Both
 * functions work on one list: `all` owns it and builds it on its first call, and `Find` searches
 * it and hands out pointers into it. Nothing here reads a drawing or makes a texture; an entry
 * only says which SVG document to draw, how large, how finely and into which texture.
 */
#include "art/picture_catalogue.h"

#include <algorithm>

// Hands out the same list on every call. It can be called from other static initialisers, because
// the list is built on first use and not at program start.
const std::vector<PictureEntry>& PictureCatalogue::all() {
  // Each row gives name, file, size in world units, atlas and pixel scale, in the order of
  // `PictureEntry`'s fields; a new field placed between them would shift the values. Several rows
  // may share a file: "boom" and "boom_small" both draw boom.svg, at 10 and 5 units a side, so the
  // second has a quarter of the pixels. heal_icon.svg serves "fertilizer_bonus" with a texture of
  // its own and "heal_icon" inside the "effects" atlas. Names must stay unique, since a lookup
  // stops at the first match.
  static const std::vector<PictureEntry> pictures = {
      {"background_1", "background_1.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_2", "background_2.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_3", "background_3.svg", {12.8f, 6.4f}, "", 1.0f},
      {"background_4", "background_4.svg", {12.8f, 6.4f}, "", 1.0f},
      {"shelf_location1", "shelf_1.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_location2", "shelf_2.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_location3", "shelf_3.svg", {1.6f, 1.28f}, "", 1.25f},
      {"shelf_intro", "shelf_4.svg", {1.6f, 1.28f}, "", 1.25f},
      {"boom", "boom.svg", {10.0f, 10.0f}, "", 1.0f},
      {"boom_small", "boom.svg", {5.0f, 5.0f}, "", 1.0f},
      {"fire", "fire.svg", {6.0f, 6.0f}, "", 1.0f},
      {"fertilizer", "bag.svg", {2.2f, 2.2f}, "", 1.25f},
      {"fertilizer_lower", "bag_lower.svg", {2.2f, 2.2f}, "", 1.25f},
      {"fertilizer_bonus", "heal_icon.svg", {0.5f, 0.5f}, "", 1.5f},
      {"ammo_loaded", "ammo_loaded.svg", {0.2f, 0.2f}, "", 2.0f},
      {"ammo_spent", "ammo_spent.svg", {0.2f, 0.2f}, "", 2.0f},
      {"shot_smoke", "smoke.svg", {0.4f, 0.4f}, "", 1.5f},
      {"plant_arrow", "target_arrow.svg", {0.5f, 0.6f}, "", 1.5f},
      {"reload_dial", "reload_dial.svg", {0.4f, 0.4f}, "", 2.0f},
      {"no_cursor", "no_cursor.svg", {0.5f, 0.5f}, "", 1.5f},
      {"quake_stone", "quake_stone.svg", {0.5f, 0.5f}, "", 1.5f},
      {"effect_slowdown", "slow_mark.svg", {0.7f, 0.3f}, "", 1.5f},
      {"cage", "cage.svg", {2.3f, 2.6f}, "", 1.25f},
      {"fog", "fog.svg", {12.8f, 6.4f}, "", 0.5f},
      {"pumpkin_arrow", "pumpkin_arrow.svg", {0.45f, 0.6f}, "", 1.5f},
      {"gadget_glow", "gadget_glow.svg", {1.0f, 0.6f}, "", 1.5f},
      {"burn_flames", "burn_flames.svg", {0.8f, 0.8f}, "", 1.5f},
      {"impact_sparkle", "sparkle.svg", {0.5f, 0.5f}, "", 1.5f},
      {"buble_0", "bubble_dots.svg", {1.4f, 1.0f}, "", 1.5f},
      {"buble_1", "bubble_angry.svg", {1.4f, 1.0f}, "", 1.5f},
      {"buble_2", "bubble_exclaim.svg", {1.4f, 1.0f}, "", 1.5f},
      {"buble_3", "bubble_laugh.svg", {1.4f, 1.0f}, "", 1.5f},
      {"buble_4", "bubble_reload.svg", {1.4f, 1.0f}, "", 1.5f},
      {"comics_kaboom", "comic_kaboom.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_godlike", "comic_godlike.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_smashed", "comic_smashed.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_clink", "comic_clink.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_pow", "comic_pow.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_flash", "comic_flash.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_freeze", "comic_freeze.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_stun", "comic_stun.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_poison", "comic_poison.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_seeds", "comic_seeds.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_rocks", "comic_rocks.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_coins_silver", "comic_coins_silver.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_coins_gold", "comic_coins_gold.svg", {1.8f, 0.9f}, "", 1.5f},
      {"comics_attack", "comic_attack.svg", {1.8f, 0.9f}, "", 1.5f},
      {"parachute_bomb", "parachute_bomb.svg", {1.0f, 0.95f}, "", 1.5f},
      {"parachute_box", "parachute_box.svg", {1.0f, 0.95f}, "", 1.5f},
      {"aerobomb", "aerobomb.svg", {0.42f, 0.6f}, "", 1.5f},
      {"aerobox", "aerobox.svg", {0.5f, 0.5f}, "", 1.5f},
      {"bonus_sheet", "bonus_sheet.svg", {2.0f, 2.0f}, "", 1.5f},
      {"bonus_taken", "bonus_taken.svg", {0.9f, 0.9f}, "", 1.5f},
      {"box_burst", "box_burst.svg", {1.0f, 1.0f}, "", 1.5f},
      {"aerobomb_burst", "aerobomb_burst.svg", {4.0f, 4.0f}, "", 1.0f},
      {"bubble", "bubble.svg", {1.4f, 1.0f}, "effects", 1.5f},
      {"point_coin", "point_coin.svg", {0.4f, 0.4f}, "effects", 1.5f},
      {"heal_icon", "heal_icon.svg", {0.5f, 0.5f}, "effects", 1.5f},
      {"sparkle", "sparkle.svg", {0.6f, 0.6f}, "effects", 1.5f},
      {"smoke", "smoke.svg", {0.6f, 0.6f}, "effects", 1.5f},
      {"aim_dot", "aim_dot.svg", {0.2f, 0.2f}, "effects", 1.5f},
      {"target_arrow", "target_arrow.svg", {0.5f, 0.6f}, "effects", 1.5f},
      {"freeze_ice", "freeze_ice.svg", {0.9f, 1.0f}, "effects", 1.5f},
      {"slow_mark", "slow_mark.svg", {0.7f, 0.3f}, "effects", 1.5f},
      {"poison_bubbles", "poison_bubbles.svg", {0.6f, 0.6f}, "effects", 1.5f},
      {"cage_sparks", "cage_sparks.svg", {0.9f, 0.9f}, "", 1.5f},
      {"cage_bar", "cage_bar.svg", {0.14f, 0.7f}, "", 1.5f},
  };
  // The reference stays good until the program's statics are destroyed; the vector is const, so
  // its entries never move.
  return pictures;
}

// Compares names exactly, case included, walking the list from the front: "buble_0" and "bubble"
// are different pictures. An unknown name gives null, which the caller has to check.
const PictureEntry* PictureCatalogue::Find(const std::string& name) {
  const auto& list = all();
  auto it =
      std::find_if(list.begin(), list.end(), [&](const PictureEntry& p) { return p.name == name; });
  // Points into the static list, so the caller neither owns nor frees the entry and may keep the
  // pointer.
  return it == list.end() ? nullptr : &*it;
}
