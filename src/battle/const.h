// The game's tuning in one place: every subsystem's fixed values (weapons, enemies, bosses,
// points, prices, timings, tutorial levels, hot deals), the tables derived from them (rewards per
// level, prices, multipliers), the star thresholds (kept in data/settings/stars.txt so level
// design can retune them), the four grid values that the menu framework computes once from the
// screen, and the boss rules by level. Nothing is instantiated and nothing changes after start-up
// except the grid values.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/boss_type.h"
#include "battle/star_price_table.h"
#include "engine/math/vec.h"

namespace const_detail {

// A level-id table (120 entries) whose value steps at the given first ids, in ascending order.
struct Step {
  // Applies to this id and the ones above it until a later step in the list takes over, so the
  // list needs no end ids.
  int firstId;
  int value;
};
// Works at compile time: each id runs through the whole list and the last step it has reached
// wins. For {0, 10}, {10, 15}, {20, 20}, id 12 gets 10, then 15, and falls short of the third
// step, so it ends as 15. That is why the steps must ascend: with {0, 10} listed last, it would
// overwrite all 120 entries with 10. Ids below the lowest first id stay 0.
constexpr std::array<int, 120> ByLevelId(std::initializer_list<Step> steps) {
  // The braces zero the table, which covers ids that no step reaches. Before C++20 a constexpr
  // function may not leave a local uninitialised either.
  std::array<int, 120> table{};
  for (int id = 0; id < 120; ++id) {
    for (const Step& step : steps) {
      // There is no break after a match, since the next matching step has to overwrite this one.
      if (id >= step.firstId) table[id] = step.value;
    }
  }
  return table;
}

}  // namespace const_detail

// A plain scope for static members. The constexpr ones are implicitly inline, so many source files
// can include the header without separate definitions. STAR_PRICE is the exception among the data:
// it is only declared here and needs exactly one definition in a source file. Constexpr values are
// compiled into the code that uses them, so a changed number takes effect only after those sources
// are rebuilt.
class CONST {
 public:
  CONST() = delete;

  // --- Grid values: written once at start-up from the screen (BaseMenu::Init); read by the battle.
  static inline engine::Vec2 CELL_SIZE{0, 0};
  // Holds zero until the start-up write, so code that scales or divides by it must run after that.
  // Being inline and not const, it is one variable shared by all source files: a write from
  // anywhere is seen everywhere, without locking, and it can't appear in a constant expression.
  static inline float CELL_RADIUS = 0;
  static inline float CHARACTER_SIZE_MULTIPLIER = 0;
  // Starts with a usable number, unlike the three values above, so a read before the grid is set
  // up gives 80 and not 0.
  static inline float MAX_ANGLE = 80;

  // --- Values.
  static constexpr engine::Vec3 GRAVITY{0, -9.81f, 0};
  static constexpr float FERTILIZER_EXTRA_MUL = 2;
  static constexpr float AERO_BONUS_TAP_RADIUS = 0.6f;
  static constexpr int FIRST_AID_POINTS = 1000;
  static constexpr int SLOWDOWN_POINTS = 100;
  static constexpr int ANNIHILATION_POINTS = 150;
  static constexpr float STAR_TRESHOLD = 0.15f;
  static constexpr int MAX_LIFE_COUNT = 5;
  static constexpr int ADD_LIFE_MINUTES_COUNT = 40;
  static constexpr float FREE_ROUND_TIME = 10;
  static constexpr float ADDITIONAL_LIFE_TIME = 3;
  // A compile-time switch, like the other bool members: flipping it needs a rebuild, and the code
  // on the unused side of an if still has to compile.
  static constexpr bool ADDITIONAL_LIFE_ALL = false;
  static constexpr float END_LEVEL_DELAY = 4;
  static constexpr float TEMP_UPGRADE_TIME = 15;

  // --- Tables. Level-id tables have 120 entries, index = location * 30 + level.
  static constexpr std::array<float, 9> BONUS_FLASH_TIMES{0,     0.51f,  0.595f, 0.68f, 0.765f,
                                                          0.85f, 0.903f, 0.956f, 1};
  // Pairs with BONUS_FLASH_TIMES entry by entry: at 0.595 the value is 0.4, at 0.68 it is back at
  // 1. The dips deepen from 0.4 to 0.3, 0.2 and finally 0, and after 0.85 the gaps between times
  // shrink from 0.085 to about 0.05. Keep the times ascending from 0 to 1, and give an entry added
  // to one table its partner in the other.
  static constexpr std::array<float, 9> BONUS_FLASH_VALUES{1, 1, 0.4f, 1, 0.3f, 1, 0.2f, 1, 0};
  // By weapon id: 0 pepper, 1 cucumber, 2 tomato, 3 sunflower, 4 peas, 5 corn.
  static constexpr std::array<float, 6> PARASHUTE_ENEMY_HEALTH{0.5f, 0.5f, 3, 1, 0.5f, 6};
  // All six ids give 5, but the index still has to be a valid weapon id from 0 to 5, because
  // operator[] doesn't check it.
  static constexpr std::array<float, 6> PARASHUTE_ENEMY_POINTS{5, 5, 5, 5, 5, 5};
  // Held as float because the sunflower entry is 2.5. Converting it to an int total cuts off the
  // half point unless the caller rounds first.
  static constexpr std::array<float, 6> PARASHUTE_ENEMY_PENALTY{10, 10, 5, 2.5f, 10, 10};
  static constexpr std::array<int, 6> PARASHUTE_BOX_POINTS{45, 35, 35, 25, 25, 60};
  static constexpr std::array<float, 5> NOTIFICATION_PERIOD{1, 3, 7, 15, 30};
  // The empty braces set all 32 entries to 0, so a lookup or a sum over this table adds nothing.
  static constexpr std::array<int, 32> COINS_ACHIEVEMENT{};
  // Coins per bag health point on a level's first win, and on a replay win.
  static constexpr std::array<int, 120> COINS_FERTILIZER =
      const_detail::ByLevelId({{0, 10}, {10, 15}, {20, 20}, {30, 25}, {60, 30}, {90, 35}});
  // Steps at the same ids as COINS_FERTILIZER with a fifth of its values, from 2 against 10 at the
  // start to 7 against 35 from id 90. Location 1, level 4 is id 34, which gives 25 on a first win
  // and 5 on a replay; three health points make that 75 or 15. To keep the ratio, a step moved in
  // one table has to move in the other.
  static constexpr std::array<int, 120> COINS_FERTILIZER_ANOTHER =
      const_detail::ByLevelId({{0, 2}, {10, 3}, {20, 4}, {30, 5}, {60, 6}, {90, 7}});
  // Coins for a level's first win, and for a replay win.
  static constexpr std::array<int, 120> COINS_LEVEL =
      const_detail::ByLevelId({{0, 360}, {10, 330}, {20, 300}, {30, 350}, {60, 375}, {90, 400}});
  // Not a steady climb: id 12 gives 14, ids 13 and 14 drop to 12, and id 15 returns to 14. Id 14
  // shows how: it takes the value of each step up to 12 in turn, then 12 coins from the step at
  // 13, and fails the test for 15. Without the step at 15 the dip would stretch to id 19.
  static constexpr std::array<int, 120> COINS_LEVEL_ANOTHER = const_detail::ByLevelId({{0, 5},
                                                                                       {2, 6},
                                                                                       {4, 7},
                                                                                       {6, 8},
                                                                                       {8, 10},
                                                                                       {10, 12},
                                                                                       {12, 14},
                                                                                       {13, 12},
                                                                                       {15, 14},
                                                                                       {20, 15},
                                                                                       {30, 18},
                                                                                       {60, 19},
                                                                                       {90, 20}});
  // Index level * 8 + upgrade entity (0 sunflower .. 6 pepper); 7 all fighters, 15 the artifact.
  static constexpr std::array<int, 16> PRICE_PLANT{2000,  2200,  5000,  4000,  4500,  3500,
                                                   6000,  62500, 9500,  10000, 10500, 9500,
                                                   10000, 10500, 11000, 75000};
  static constexpr std::array<int, 9> PRICE_SPEC{275, 699, 200, 499, 350, 899, 2999, 5000, 5000};
  // Index power-up * 7 + offer (power-ups: 0 airstrike, 1 untouchable, 2 first aid).
  static constexpr std::array<int, 21> POWERUP_ADD_COUNT{0, 0, 0, 0, 1, 3, 5, 0, 0, 1, 3,
                                                         0, 0, 5, 1, 3, 0, 0, 0, 0, 5};
  static constexpr std::array<int, 5> PRICE_COINS{5000, 10500, 28000, 62500, 140000};
  // By the number of kills of one blast, capped at index 5.
  static constexpr std::array<int, 6> KILL_POINTS{0, 0, 5, 10, 15, 20};
  // The artifact families, indexed by artifact level - 1.
  static constexpr std::array<float, 3> SUNFLOWER_SECRET_ADD_DAMAGE{0.31f, 0.61f, 0.91f};
  static constexpr std::array<float, 3> PEAS_SECRET_ADD_DAMAGE{0.31f, 0.61f, 0.91f};
  // Tomato and cucumber gain 0.75 per artifact level, where pumpkin, corn and pepper gain 1. Level
  // 2 reads index 1 and gets 1.5. A level of 0 has no entry: subtracting 1 gives -1, so the caller
  // has to rule it out before the lookup.
  static constexpr std::array<float, 3> TOMATO_SECRET_ADD_DAMAGE{0.75f, 1.5f, 2.25f};
  static constexpr std::array<float, 3> CUCUMBER_SECRET_ADD_DAMAGE{0.75f, 1.5f, 2.25f};
  static constexpr std::array<float, 3> PUMPKIN_SECRET_ADD_DAMAGE{1, 2, 3};
  static constexpr std::array<float, 3> CORN_SECRET_ADD_DAMAGE{1, 2, 3};
  static constexpr std::array<float, 3> PEPPER_SECRET_ADD_DAMAGE{1, 2, 3};
  // At artifact level 3 this falls to 0 for sunflower, peas, tomato and cucumber, while their
  // ADD_AMMO tables rise from 0 to 1 at the same index, so one benefit replaces the other.
  // Pumpkin, corn and pepper stay at 2 and get no ammo at any level. Tune both groups of tables
  // together, or level 3 may end up with both benefits or neither.
  static constexpr std::array<int, 3> SUNFLOWER_SECRET_SAVING_CHARGE_COUNT{1, 1, 0};
  static constexpr std::array<int, 3> PEAS_SECRET_SAVING_CHARGE_COUNT{1, 1, 0};
  static constexpr std::array<int, 3> TOMATO_SECRET_SAVING_CHARGE_COUNT{1, 2, 0};
  static constexpr std::array<int, 3> CUCUMBER_SECRET_SAVING_CHARGE_COUNT{1, 2, 0};
  static constexpr std::array<int, 3> PUMPKIN_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
  static constexpr std::array<int, 3> CORN_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
  static constexpr std::array<int, 3> PEPPER_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
  // Non-zero at index 2 alone, and just for the four weapons whose saving count is 0 there.
  static constexpr std::array<int, 3> SUNFLOWER_SECRET_ADD_AMMO{0, 0, 1};
  static constexpr std::array<int, 3> PEAS_SECRET_ADD_AMMO{0, 0, 1};
  static constexpr std::array<int, 3> TOMATO_SECRET_ADD_AMMO{0, 0, 1};
  static constexpr std::array<int, 3> CUCUMBER_SECRET_ADD_AMMO{0, 0, 1};
  static constexpr std::array<int, 3> PUMPKIN_SECRET_ADD_AMMO{0, 0, 0};
  static constexpr std::array<int, 3> CORN_SECRET_ADD_AMMO{0, 0, 0};
  static constexpr std::array<int, 3> PEPPER_SECRET_ADD_AMMO{0, 0, 0};
  // Level ids, not level numbers within a location, since 40 and 42 lie past the 30 levels of one
  // location: 40 is location 1, level 10. The ascending order makes no difference to a linear
  // search, but a binary search would depend on it. The array size has to grow with each id added.
  static constexpr std::array<int, 10> COMPLEXITY_IGNORE_LEVELS{7,  12, 13, 16, 20,
                                                                24, 26, 28, 40, 42};
  static constexpr std::array<int, 4> LOCATION_BAGS{2, 3, 4, 5};
  // By difficulty + 2.
  static constexpr std::array<float, 5> JUMP_SPEED_MUL{0.7f, 0.85f, 1, 1.1f, 1.2f};
  // Index 2, difficulty 0, is the neutral entry, and the valid difficulties are -2 to 2.
  // Difficulty -1 reads index 1 and gives 0.9, so a speed of 0.7 becomes 0.63. The range is wider
  // downwards than upwards: 20 percent slower at one end, 10 percent faster at the other.
  static constexpr std::array<float, 5> FLY_SPEED_MUL{0.8f, 0.9f, 1, 1.05f, 1.1f};
  // Difficulties -2 and -1 share 0.9, so they don't differ here as they do in the jump and fly
  // tables.
  static constexpr std::array<float, 5> OTHER_SPEED_MUL{0.9f, 0.9f, 1, 1.05f, 1.1f};
  // A permutation: each number from 0 to 31 occurs once, and from index 18 on it equals its own
  // index. A duplicate would crowd out another number, so change the order by swapping, as with 17
  // and 16 at indexes 16 and 17.
  static constexpr std::array<int, 32> ACHIEVEMENT_ORDER{0,  1,  4,  9,  10, 2,  3,  8,  11, 5,  6,
                                                         12, 7,  13, 14, 15, 17, 16, 18, 19, 20, 21,
                                                         22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
  // Points for one, two and three stars: STAR_PRICE[location][level][star], loaded from
  // data/settings/stars.txt on first use.
  static const StarPriceTable STAR_PRICE;
  static constexpr std::array<int, 4> LOCATION_START_PRICE{0, 60, 135, 180};
  // With size 0, a search of this list or of the two below finds nothing, so they exclude no
  // level. Reading an element with front() or [0] is undefined; a loop from begin() to end() is
  // fine and runs zero times. The size is part of the type, so adding the first level also means
  // changing the 0 to 1.
  static constexpr std::array<int, 0> FIRS_AID_INACTIVE_LEVEL_NUMBERS{};
  static constexpr std::array<int, 0> UNTOUCHABLE_INACTIVE_LEVEL_NUMBERS{};
  static constexpr std::array<int, 0> ANNIHILATION_INACTIVE_LEVEL_NUMBERS{};
  // By power-up id.
  static constexpr std::array<int, 3> DISCOUNT_PACK_POWERUP_COUNT{9, 15, 11};
  // By upgrade entity, sunflower to pepper: the level id of the temporary-upgrade offer, -1 none.
  static constexpr std::array<int, 7> TEMP_UPGRADE_LEVEL{27, -1, 75, -1, 38, -1, -1};
  static constexpr std::array<int, 3> MEDAL_PRICE{5, 15, 50};

  // --- Levels and line.
  static constexpr int LEVEL_COUNT = 30;
  // Not the bound of the tables: their 120 entries make four blocks of 30, with location indexes 0
  // to 3, and LOCATION_BAGS has four entries too. Loops over a table should take its own size().
  static constexpr int LOCATION_COUNT = 3;
  static constexpr float LEVEL_STUFF_SCALE = 3.2f;
  static constexpr int PLANT_COUNT = 3;

  // --- Sunflower.
  static constexpr int SUNFLOWER_CHARGE_COUNT = 4;
  static constexpr int SUNFLOWER_AMMO_PER_SHOOT = 5;
  static constexpr int SUNFLOWER_AMMO_COUNT = 3;
  static constexpr float SUNFLOWER_AMMO_MAX_SPEED = 20;
  static constexpr float SUNFLOWER_DISPERSION = 2;
  static constexpr float SUNFLOWER_PERIOD = 0.13f;
  // Taken as a plain subtraction, one hit on a health of 0.5, as in FLY_ENEMY_HEALTH, leaves 0.09
  // and a second is needed, while SUNFLOWER_DAMAGE_2 at 0.61 does it in one. Against a health of 1
  // it is three hits or two. A small change to these numbers matters where it crosses such a
  // threshold.
  static constexpr float SUNFLOWER_DAMAGE = 0.41f;
  static constexpr float SUNFLOWER_DAMAGE_2 = 0.61f;
  // A factor of 1 leaves the damage as it is, whereas PEAS_SECOND_DAMAGE_MUL lowers it.
  static constexpr float SUNFLOWER_SECOND_DAMAGE_MUL = 1;

  // --- Peas.
  static constexpr int PEAS_CHARGE_COUNT = 4;
  static constexpr int PEAS_AMMO_PER_SHOOT = 5;
  static constexpr int PEAS_AMMO_COUNT = 3;
  static constexpr float PEAS_AMMO_MAX_SPEED = 15;
  static constexpr float PEAS_DISPERSION = 3.5f;
  static constexpr float PEAS_PERIOD = 0.13f;
  static constexpr float PEAS_DAMAGE = 0.61f;
  static constexpr float PEAS_DAMAGE_2 = 0.81f;
  // With PEAS_DAMAGE the product is 0.4575, just short of FLY_ENEMY_HEALTH at 0.5; with
  // PEAS_DAMAGE_2 it is 0.6075 and passes it.
  static constexpr float PEAS_SECOND_DAMAGE_MUL = 0.75f;

  // --- Tomato.
  static constexpr int TOMATO_CHARGE_COUNT = 10;
  static constexpr int TOMATO_AMMO_COUNT = 2;
  static constexpr float TOMATO_AMMO_RADIUS = 0.25f;
  // The extra hundredth carries repeated hits past a round health instead of landing on it: five
  // make 10.05 against a PYROTECHNIST_HEALTH of 10. With exactly 2 the sum would be 10, and the
  // result would hang on whether the health check uses < or <=.
  static constexpr float TOMATO_DAMAGE = 2.01f;
  static constexpr float TOMATO_DAMAGE_2 = 3.01f;
  // Independent of TOMATO_AMMO_RADIUS and almost five times as large, 1.2 against 0.25. Changing
  // one doesn't move the other.
  static constexpr float TOMATO_DAMAGE_RADIUS = 1.2f;
  static constexpr float TOMATO_PERIOD = 0.4f;

  // --- Cucumber.
  static constexpr int CUCUMBER_CHARGE_COUNT = 10;
  static constexpr int CUCUMBER_AMMO_COUNT = 2;
  static constexpr float CUCUMBER_AMMO_RADIUS = 0.25f;
  static constexpr float CUCUMBER_DAMAGE = 1.51f;
  static constexpr float CUCUMBER_DAMAGE_2 = 2.01f;
  static constexpr float CUCUMBER_DAMAGE_RADIUS = 1.3f;
  static constexpr float CUCUMBER_PERIOD = 0.4f;
  static constexpr float CUCUMBER_AMMO_MAX_SPEED = 20;
  // A factor, not a time: it turns 3 into 4.05.
  static constexpr float CUCUMBER_POISON_TIME_MUL = 1.35f;

  // --- Pumpkin.
  static constexpr int PUMPKIN_CHARGE_COUNT = 11;
  static constexpr float PUMPKIN_DAMAGE = 4.01f;
  static constexpr float PUMPKIN_DAMAGE_2 = 6.01f;
  static constexpr float PUMPKIN_DAMAGE_RADIUS = 1.4f;
  static constexpr int PUMPKIN_VISIBLE_COUNT = 8;
  static constexpr int PUMPKIN_SUPER_NUMBER = 3;
  // With this and PUMPKIN_SUPER_DAMAGE_COEF applied, the radius grows from 1.4 to 2.1 and the
  // damage from 4.01 to 8.02, or from 6.01 to 12.02. A circle of 1.5 times the radius covers 2.25
  // times the area, so this factor weighs more than its size suggests.
  static constexpr float PUMPKIN_SUPER_DAMAGE_RADIUS_COEF = 1.5f;
  static constexpr float PUMPKIN_SUPER_DAMAGE_COEF = 2;

  // --- Corn.
  static constexpr int CORN_CHARGE_COUNT = 10;
  static constexpr int CORN_AMMO_COUNT = 1;
  static constexpr float CORN_AMMO_MAX_SPEED = 10;
  static constexpr float CORN_PERIOD = 0.3f;
  static constexpr float CORN_AMMO_RADIUS = 0.25f;
  // Ends in a tenth where pumpkin and pepper end in a hundredth. Doubled by CORN_SUPER_DAMAGE_COEF
  // it becomes 8.2, and CORN_DAMAGE_2 becomes 12.2.
  static constexpr float CORN_DAMAGE = 4.1f;
  static constexpr float CORN_DAMAGE_2 = 6.1f;
  static constexpr float CORN_DAMAGE_RADIUS = 1.4f;
  static constexpr int CORN_SUPER_NUMBER = 3;
  static constexpr float CORN_SUPER_DAMAGE_RADIUS_COEF = 1.5f;
  static constexpr float CORN_SUPER_DAMAGE_COEF = 2;

  // --- Pepper.
  static constexpr int PEPPER_CHARGE_COUNT = 11;
  static constexpr int PEPPER_AMMO_COUNT = 2;
  static constexpr float PEPPER_AMMO_RADIUS = 0.25f;
  static constexpr float PEPPER_DAMAGE = 4.01f;
  // One such hit passes an ELUSIVE_HEALTH of 6, and two of the base 4.01 make 8.02, just past a
  // PLATE_HEALTH of 8.
  static constexpr float PEPPER_DAMAGE_2 = 6.01f;
  static constexpr float PEPPER_DAMAGE_RADIUS = 1.2f;
  static constexpr float PEPPER_PERIOD = 0.3f;

  // --- Earthquake and airstrike.
  static constexpr float EARTHQUAKE_RADIUS = 0.415f;
  static constexpr float EARTHQUAKE_DAMAGE = 5;
  static constexpr float EARTHQUAKE_DAMAGE_RADIUS = 0.5f;
  static constexpr int EARTHQUAKE_COUNT = 6;
  // Used as the spacing of EARTHQUAKE_COUNT events, this makes five gaps for six events, so the
  // last comes 1.0 after the first and not 1.2.
  static constexpr float EARTHQUAKE_PERIOD = 0.2f;
  static constexpr float EARTHQUAKE_VELOCITY = 8;
  static constexpr float EARTHQUAKE_DISPERSION = 0.2f;
  static constexpr float EARTHQUAKE_THRESHOLD = 2;
  static constexpr int ANNIHILATION_WAVE_COUNT = 1;
  static constexpr int ANNIHILATION_COUNT = 9;
  // The same count applies here: nine events have eight gaps, so they stretch over 4 and not 4.5.
  static constexpr float ANNIHILATION_PERIOD = 0.5f;

  // --- Bags, reload, frog, bonuses, drops.
  static constexpr float NO_AMMO_TIME = 0.5f;
  static constexpr int FERTILIZER_HEALTH = 3;
  static constexpr float RELOAD_TIME = 10;
  static constexpr int FROG_VISIBLE_COUNT = 5;
  static constexpr int FROG_CHEW_COUNT = 1;
  static constexpr float FROG_SPEED = 15;
  static constexpr float FROG_RADIUS = 2;
  static constexpr float FROG_HEALTH = 110;
  static constexpr float BONUS_VISIBLE_TIME = 7;
  static constexpr float BONUS_FROG_START_SPEED = 6;
  static constexpr float PARACHUTE_SPEED = 1.8f;
  // One full hit exceeds each health in the enemies group below except SHUFFLER_HEALTH, which is
  // 13. Lowering it to 10 or less would bring PYROTECHNIST_HEALTH, STURDLY_FELLOW_HEALTH and
  // GORILLA_BIG_HEALTH, all 10, to that edge too.
  static constexpr float AEROBOMB_DAMAGE = 12.1f;
  static constexpr float AEROBOMB_DAMAGE_RADIUS = 3;

  // --- Effects.
  static constexpr float EFFECT_SLOWDOWN_TIME = 6;
  // The AMMO time is the shorter one for each effect: 4 against 6 for slowdown, 3 against 8 for
  // freeze and 3 against 10 for poison. The pairs are independent numbers, so tuning one leaves
  // its partner alone.
  static constexpr float EFFECT_SLOWDOWN_AMMO_TIME = 4;
  // Turns an INFANTRY_MOVE_SPEED of 0.4 into 0.2. Multiplying a speed that is already slowed would
  // give a quarter, so the factor belongs on the base speed.
  static constexpr float EFFECT_SLOWDOWN_COEF = 0.5f;
  static constexpr float EFFECT_FREEZE_TIME = 8;
  static constexpr float EFFECT_FREEZE_AMMO_TIME = 3;
  static constexpr float EFFECT_POISON_TIME = 10;
  static constexpr float EFFECT_POISON_DAMAGE = 0.51f;
  static constexpr float EFFECT_POISON_AMMO_TIME = 3;

  // --- Enemies.
  static constexpr float FLY_ENEMY_MOVE_SPEED = 0.5f;
  static constexpr float FLY_ENEMY_HEALTH = 0.5f;
  static constexpr float FLY_ENEMY_DAMAGE = 1;
  static constexpr float FLY_ENEMY_RADIUS = 0.5f;
  static constexpr float WALK_ENEMY_MOVE_SPEED = 0.5f;
  static constexpr float WALK_ENEMY_HEALTH = 1;
  static constexpr float WALK_ENEMY_DAMAGE = 0.25f;
  static constexpr float TARGET_ENEMY_LIFE_TIME = 15;
  static constexpr float TARGET_ENEMY_RESPAWN_TIME = 1;
  // Keep this at or below TARGET_ENEMY_MAX_COUNT, and likewise for the other MIN and MAX pairs.
  // Standard helpers such as std::clamp and std::uniform_int_distribution have undefined behaviour
  // when the ends are swapped.
  static constexpr int TARGET_ENEMY_MIN_COUNT = 1;
  static constexpr int TARGET_ENEMY_MAX_COUNT = 5;
  static constexpr float JUMP_ENEMY_SPEED_DISPERSION = 0.15f;
  static constexpr float INFANTRY_MOVE_SPEED = 0.4f;
  static constexpr float INFANTRY_HEALTH = 2.5f;
  static constexpr float INFANTRY_DAMAGE = 1;
  static constexpr float HEAVY_INFANTRY_MOVE_SPEED = 0.5f;
  static constexpr float HEAVY_INFANTRY_HEALTH = 3.5f;
  static constexpr float HEAVY_INFANTRY_DAMAGE = 1;
  static constexpr float KAMIKAZE_MOVE_SPEED = 0.7f;
  static constexpr float KAMIKAZE_HEALTH = 4.5f;
  static constexpr float KAMIKAZE_DAMAGE = 1;
  static constexpr float GRAVEDIGGER_MOVE_SPEED = 0.6f;
  static constexpr float GRAVEDIGGER_HEALTH = 7;
  static constexpr float GRAVEDIGGER_DAMAGE = 1;
  static constexpr float SENIOR_GRAVEDIGGER_MOVE_SPEED = 0.5f;
  static constexpr float SENIOR_GRAVEDIGGER_HEALTH = 7.5f;
  static constexpr float SENIOR_GRAVEDIGGER_DAMAGE = 1;
  static constexpr float PLATE_HEALTH = 8;
  static constexpr float PYROTECHNIST_MOVE_SPEED = 0.6f;
  static constexpr float PYROTECHNIST_HEALTH = 10;
  static constexpr float PYROTECHNIST_DAMAGE = 1;
  // This and the next value span a range from 10 to 18. PYROTECHNIST_WICK_TIME, at 2, lies outside
  // it and is a number of its own, not a default within the range. The kamikaze trio is built the
  // same way, with 5 to 20 and 2.5.
  static constexpr float PYROTECHNIST_WICK_TIME_MIN = 10;
  static constexpr float PYROTECHNIST_WICK_TIME_MAX = 18;
  static constexpr float PYROTECHNIST_WICK_TIME = 2;
  static constexpr float PYROTECHNIST_ROCKET_STAY_TIME = 6;
  static constexpr float PYROTECHNIST_ROCKET_FLY_TIME = 2;
  static constexpr float PYROTECHNIST_ROCKET_HEALTH = 3;
  static constexpr float PYROTECHNIST_ROCKET_DAMAGE = 5.1f;
  static constexpr float PYROTECHNIST_ROCKET_DAMAGE_RADIUS = 1.3f;
  static constexpr float SHUFFLER_MOVE_SPEED = 0.5f;
  static constexpr float SHUFFLER_HEALTH = 13;
  static constexpr float SHUFFLER_HEALTH_SPECIAL = 0.5f;
  static constexpr float KAMIKAZE_WICK_TIME_MIN = 5;
  static constexpr float KAMIKAZE_WICK_TIME_MAX = 20;
  static constexpr float KAMIKAZE_WICK_TIME = 2.5f;
  static constexpr float KAMIKAZE_WICK_TIME_SCALE = 0.75f;
  static constexpr float KAMIKAZE_WICK_RADIUS = 0.4f;
  static constexpr float KAMIKAZE_WICK_DAMAGE = 4.1f;
  static constexpr float KAMIKAZE_WICK_DAMAGE_RADIUS = 2;
  static constexpr float DESCENT_FALL_SPEED = 0.5f;
  // DescentParameter clamps both of its counts to this range, ends included: 0 becomes 1 and 9
  // becomes 6. Raising the upper end would also change any level data that asks for more than 6,
  // since the excess is cut without an error.
  static constexpr int DESCENT_COUNT_MIN = 1;
  static constexpr int DESCENT_COUNT_MAX = 6;
  static constexpr float FLY_SPEED_DISPERSION = 0.2f;
  static constexpr float PILOT_MOVE_SPEED = 0.7f;
  // Twice PILOT_MOVE_SPEED, while the red baron's step is smaller, from 0.7 to 1.2. It is written
  // out and not derived, so a new base speed doesn't carry over.
  static constexpr float GOOD_PILOT_MOVE_SPEED = 1.4f;
  static constexpr float PILOT_HEALTH = 5;
  static constexpr float RED_BARON_MOVE_SPEED = 0.7f;
  static constexpr float GOOD_RED_BARON_MOVE_SPEED = 1.2f;
  static constexpr float RED_BARON_HEALTH = 8;
  static constexpr float RED_BARON_DAMAGE = 5.1f;
  static constexpr float RED_BARON_DAMAGE_RADIUS = 1.3f;
  static constexpr float PILOT_AMMO_RADIUS = 0.25f;
  static constexpr float PILOT_AMMO_DAMAGE = 3;
  static constexpr float PILOT_AMMO_DAMAGE_RADIUS = 1.3f;
  static constexpr float RED_BARON_AMMO_DAMAGE = 5;
  static constexpr float RED_BARON_AMMO_DAMAGE_RADIUS = 1.8f;
  static constexpr float CARROT_MOVE_SPEED = 1.5f;
  static constexpr float CARROT_HEALTH = 7;
  static constexpr float CARROT_DAMAGE_RADIUS = 1.3f;
  static constexpr float CARROT_DAMAGE = 5.1f;
  static constexpr float BIRD_ATTACK_SPEED = 2;
  static constexpr float INTELLIGENT_SPEED = 1.4f;
  static constexpr float INTELLIGENT_HEALTH = 3;
  static constexpr float ELUSIVE_SPEED = 1.2f;
  static constexpr float ELUSIVE_HEALTH = 6;
  static constexpr float STURDLY_FELLOW_SPEED = 0.6f;
  static constexpr float STURDLY_FELLOW_HEALTH = 10;
  // A chance on the scale from 0 to 1, as are DYSON_SPECIAL_CHANSE and the king's shot chances.
  static constexpr float STURDLY_FELLOW_CHANSE = 0.5f;
  static constexpr int STURDLY_FELLOW_SPECIAL_LOOP = 3;
  static constexpr float STURDLY_FELLOW_DAMAGE = 5.1f;
  static constexpr float STURDLY_FELLOW_DAMAGE_RADIUS = 1;
  static constexpr int GORILLA_MOVE_COUNT = 4;
  static constexpr int GORILLA_BIG_MOVE_COUNT = 3;
  static constexpr float GORILLA_HEALTH = 9;
  static constexpr float GORILLA_BIG_HEALTH = 10;
  static constexpr int GORILLA_SPECIAL_LOOP_COUNT = 5;
  static constexpr float PARACHUTE_ENEMY_SPEED = 0.5f;

  // --- Bosses.
  static constexpr float BOSS_RETIRE_FACTOR = 0.35f;
  static constexpr float BOSS_HEALTH_TOMATO = 18;
  static constexpr float BOSS_HEALTH_PUMPKIN = 40;
  static constexpr float BOSS_HEALTH_EGGPLANT = 100;
  static constexpr float BOSS_HEALTH_PEAS = 90;
  static constexpr float BOSS_HEALTH_CUCUMBER = 90;
  static constexpr float BOSS_HEALTH_CORN = 100;
  static constexpr float BOSS_HEALTH_PEPPER = 110;
  // Well above the seven values before it, which end at 110, but below ZOMBOPOLEON_HEALTH and
  // KING_HEALTH. A boss given this number is therefore much tougher than those seven.
  static constexpr float BOSS_HEALTH_DEFAULT = 190;
  static constexpr float DRACULA_HEALTH = 50;
  static constexpr int DRACULA_IDLE_MIN = 6;
  static constexpr int DRACULA_IDLE_MAX = 11;
  static constexpr float ZOMBOPOLEON_HEALTH = 220;
  static constexpr float ZOMBOPOLEON_RELOAD_MIN = 8;
  static constexpr float ZOMBOPOLEON_RELOAD_MAX = 12;
  static constexpr int ZOMBOPOLEON_SPECIAL = 8;
  static constexpr float DYSON_MOVE_SPEED = 0.1f;
  static constexpr float DYSON_HEALTH = 145;
  static constexpr int DYSON_IDLE_COUNT = 6;
  static constexpr float DYSON_SPECIAL_CHANSE = 0.2f;
  static constexpr float KING_HEALTH = 280;
  static constexpr int KING_IDLE_MIN = 2;
  static constexpr int KING_IDLE_MAX = 5;
  static constexpr int KING_SPECIAL = 3;
  static constexpr int KING_AIM_COUNT = 4;
  static constexpr int KING_DEATH_LOOP_COUNT = 2;
  // A fraction despite its name: 0.15 means 15 percent, which would be 42 out of a KING_HEALTH of
  // 280. Writing 15 here would be a hundred times too much.
  static constexpr float KING_WOUND_PERCENT = 0.15f;
  static constexpr float KING_MISS_PERCENT = 0.05f;
  static constexpr float KING_SHOT_CHANCE = 0.6f;

  // --- Presentation, flow and tutorial timing.
  static constexpr float CHANGE_PLANT_ARROW_TIME = 0.3f;
  static constexpr float OPEN_LEVEL_ANIM_TIME = 2.75f;
  static constexpr float WIN_STAR_TIME = 0.6f;
  static constexpr float AUDIO_FADE_TIME = 2;
  static constexpr bool UNIQUE_WIN = false;
  static constexpr int SHOP_OFFER_WIN_COUNT = 3;
  static constexpr int SHOP_OFFER_LOSE_COUNT = 2;
  static constexpr int SHOP_OFFER_START_LEVEL = 10;
  static constexpr float SECOND_TUTORIAL_TIME = 20;
  static constexpr float SECOND_TUTORIAL_HEALTH = 0.05f;
  static constexpr float TOMATO_TUTORIAL_TIME = 12;
  static constexpr int REWARDED_VIDEO_PERIOD = 1;
  static constexpr int REWARDED_VIDEO_COUNT = 50;
  static constexpr bool SHOW_ENEMY_LIFE = false;
  static constexpr bool TOMATO_AMMO_SHELF_COLLIDE = false;

  // --- Points and prices.
  static constexpr int COINS_SILVER = 10;
  static constexpr int COINS_GOLD = 20;
  static constexpr int PRICE_FB_LIKE = 400;
  static constexpr int PRICE_TW_LIKE = 400;
  static constexpr int START_VALUE = 18000;
  static constexpr int FERTILIZER_POINTS = 1000;
  // Adding zero leaves a score as it was; FROG_EAT_POINTS works the same way.
  static constexpr int BONUS_POINTS = 0;
  static constexpr int SUNFLOWER_SHOT_AMMO_POINTS = 15;
  static constexpr int TOMATO_SHOT_AMMO_POINTS = 65;
  static constexpr int PUMPKIN_SHOT_AMMO_POINTS = 200;
  static constexpr int PEAS_SHOT_AMMO_POINTS = 20;
  static constexpr int CUCUMBER_SHOT_AMMO_POINTS = 65;
  static constexpr int CORN_SHOT_AMMO_POINTS = 200;
  static constexpr int PEPPER_SHOT_AMMO_POINTS = 100;
  static constexpr int BOMB_SHOT_AMMO_POINTS = 75;
  static constexpr int INFANTRY_DEATH_POINTS = 80;
  static constexpr int HEAVY_INFANTRY_DEATH_POINTS = 80;
  static constexpr int KAMIKAZE_DEATH_POINTS = 167;
  static constexpr int GRAVEDIGGER_DEATH_POINTS = 160;
  static constexpr int SENIOR_GRAVEDIGGER_DEATH_POINTS = 210;
  static constexpr int PLATE_DEATH_POINTS = 50;
  static constexpr int PYROTECHNIST_DEATH_POINTS = 268;
  static constexpr int ROCKET_DEATH_POINTS = 50;
  static constexpr int SHUFFLER_DEATH_POINTS = 387;
  static constexpr int PILOT_DEATH_POINTS = 117;
  static constexpr int RED_BARON_DEATH_POINTS = 170;
  static constexpr int DESCENT_DEATH_POINTS = 80;
  static constexpr int ELUSIVE_DEATH_POINTS = 217;
  static constexpr int INTELLIGENT_DEATH_POINTS = 178;
  static constexpr int STURDLY_FELLOW_DEATH_POINTS = 268;
  static constexpr int GORILLA_DEATH_POINTS = 275;
  static constexpr int BIG_GORILLA_DEATH_POINTS = 358;
  static constexpr int CAPTAIN_DEATH_POINTS = 4000;
  static constexpr int DRACULA_DEATH_POINTS = 5000;
  static constexpr int ZOMBOPOLEON_DEATH_POINTS = 6000;
  static constexpr int DYSON_CAPTAIN_DEATH_POINTS = 5500;
  static constexpr int KING_DEATH_POINTS = 7000;
  // Stored as a positive number like its neighbours, so whether it is added or subtracted is up to
  // the code that uses it.
  static constexpr int PLANT_DEATH_POINTS = 500;
  static constexpr int CARROT_DEATH_POINTS = 100;
  static constexpr int CARROT_REACH_POINTS = 400;
  static constexpr int INTERACTIVE_POINTS = 50;
  static constexpr int FROG_EAT_POINTS = 0;

  // --- Carrot bomber.
  static constexpr float CARROT_BOMBER_MOVE_SPEED = 1.75f;
  // Half as much again as CARROT_HEALTH, 10.5 against 7, and still under the 12.1 of
  // AEROBOMB_DAMAGE.
  static constexpr float CARROT_BOMBER_HEALTH = 10.5f;

  // --- Power-up flashing, artifact bonuses.
  static constexpr float SPEC_FLASH_TIME = 4;
  static constexpr float SPEC_FLASH_PERIOD = 12;
  // A single number with no artifact level, unlike the SECRET tables, and below their first entry
  // of 0.31. Added to SUNFLOWER_DAMAGE it gives 0.62, which cuts the hits needed for a health of 1
  // from three to two.
  static constexpr float SUNFLOWER_ADD_DAMAGE = 0.21f;
  // Lies between the first two SECRET entries for tomato, 0.75 and 1.5. On top of TOMATO_DAMAGE it
  // gives 3.02, about the same as TOMATO_DAMAGE_2 alone.
  static constexpr float TOMATO_ADD_DAMAGE = 1.01f;
  static constexpr float CORN_ADD_DAMAGE = 1.01f;
  static constexpr float PEAS_ADD_DAMAGE = 0.21f;
  static constexpr float CUCUMBER_ADD_DAMAGE = 1.01f;
  static constexpr float PUMPKIN_ADD_DAMAGE = 1.01f;
  static constexpr float PEPPER_ADD_DAMAGE = 1.01f;
  static constexpr int SUNFLOWER_SAVING_CHARGE_COUNT = 2;
  static constexpr int PEAS_SAVING_CHARGE_COUNT = 2;
  static constexpr int TOMATO_SAVING_CHARGE_COUNT = 4;
  static constexpr int CUCUMBER_SAVING_CHARGE_COUNT = 4;
  static constexpr int PUMPKIN_SAVING_CHARGE_COUNT = 4;
  static constexpr int CORN_SAVING_CHARGE_COUNT = 4;
  static constexpr int PEPPER_SAVING_CHARGE_COUNT = 4;

  // --- Difficulty.
  static constexpr int MIN_COMPLEXITY = 0;
  // Taken as the difficulty for the speed tables, 0 to 2 plus the offset of 2 reads indexes 2 to
  // 4, so the multipliers run from 1 up to 1.2 and the slower entries stay out of reach.
  static constexpr int MAX_COMPLEXITY = 2;
  static constexpr int COMPLEXITY_START_LEVEL = 10;

  // --- Tutorial and power-up hint levels (level ids).
  static constexpr int FIRS_AID_LEVEL_NUMBER = 16;
  static constexpr int UNTOUCHABLE_LEVEL_NUMBER = 12;
  static constexpr int UNTOUCHABLE_ENEMY_NUMBER = 32;
  static constexpr int ANNIHILATION_LEVEL_NUMBER = 23;
  static constexpr int ANNIHILATION_ENEMY_NUMBER = 22;
  static constexpr int TUTORIAL_SUNFLOWER_LEVEL_NUMBER = 0;
  // The level ids in this group are all different, so a given level matches at most one of them.
  // If two shared an id, the order in which they are tested would start to matter.
  static constexpr int TUTORIAL_RELEASE_LEVEL_NUMBER = 1;
  static constexpr int TUTORIAL_TOMATO_LEVEL_NUMBER = 2;
  static constexpr int TUTORIAL_CARROT_LEVEL_NUMBER = 3;
  static constexpr int TUTORIAL_UPGRADE_LEVEL_NUMBER = 4;
  static constexpr int TUTORIAL_PUMPKIN_LEVEL_NUMBER = 6;
  static constexpr int TUTORIAL_BOMBER_LEVEL_NUMBER = 7;
  static constexpr int TUTORIAL_KAMIKAZE_1_LEVEL_NUMBER = 11;
  static constexpr int TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER = 13;
  static constexpr int TUTORIAL_RED_BARON_LEVEL_NUMBER = 19;
  static constexpr int TUTORIAL_PARACHUTE_LEVEL_NUMBER = 18;
  // Splits into location 2, level 8, since 2 * 30 + 8 = 68. In the same way 41 is location 1,
  // level 11; both parts count from 0.
  static constexpr int TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER = 68;
  static constexpr int TUTORIAL_FROG_LEVEL_NUMBER = 65;
  static constexpr int TUTORIAL_PYROTECHNIST_LEVEL_NUMBER = 41;
  // Level ids start at 0, so comparing one with -4 is never true and no level matches. The value
  // must not be used as a table index.
  static constexpr int TUTORIAL_GOURMET_LEVEL_NUMBER = -4;
  static constexpr int TUTORIAL_SHAKE_LEVEL_NUMBER = 63;

  // --- Hot deals (times in hours).
  static constexpr int DISCOUNT_MAX_COUNT = 2;
  // The first three kinds of deal have ranges that don't overlap: 1 to 2 hours for partial, 3 to 5
  // for complete and 6 to 9 for group. The pack range equals the complete one, yet it is a
  // separate pair and has to be changed separately.
  static constexpr float DISCOUNT_PARTIAL_TIME_MIN = 1;
  static constexpr float DISCOUNT_PARTIAL_TIME_MAX = 2;
  static constexpr float DISCOUNT_COMPLETE_TIME_MIN = 3;
  static constexpr float DISCOUNT_COMPLETE_TIME_MAX = 5;
  static constexpr float DISCOUNT_GROUP_TIME_MIN = 6;
  static constexpr float DISCOUNT_GROUP_TIME_MAX = 9;
  static constexpr float DISCOUNT_PACK_TIME_MIN = 3;
  static constexpr float DISCOUNT_PACK_TIME_MAX = 5;
  // This and the next two repeat DISCOUNT_PACK_POWERUP_COUNT in another order: 11 is its index 2,
  // 15 its index 1 and 9 its index 0. Nothing ties them together, so a new pack size has to be
  // entered in both places.
  static constexpr int DISCOUNT_PACK_FIST_AID = 11;
  static constexpr int DISCOUNT_PACK_SLOWDOWN = 15;
  static constexpr int DISCOUNT_PACK_ANNIHILATION = 9;
  static constexpr float DISCOUNT_COINS_TIME_MIN = 5;
  static constexpr float DISCOUNT_COINS_TIME_MAX = 8;
  // A full day, longer than the longest deal range, which ends at 9 hours.
  static constexpr float DISCOUNT_TRIGGER_TIME = 24;
  static constexpr int DISCOUNT_TRIGGER_UNIQUE_WIN = 14;

  // --- Intro.
  static constexpr int INTRO_KING_IDLE_MIN = 1;
  // The intro king has its own set of values, so tuning the real fight leaves the intro alone. Its
  // idle range is 1 to 3 against 2 to 5, its aim count 2 against 4 and its shot chance 0.9 against
  // 0.6; the death loop count and the miss percentage are equal in both sets.
  static constexpr int INTRO_KING_IDLE_MAX = 3;
  static constexpr int INTRO_KING_SPECIAL = 1;
  static constexpr int INTRO_KING_AIM_COUNT = 2;
  static constexpr int INTRO_KING_DEATH_LOOP_COUNT = 2;
  static constexpr float INTRO_KING_WOUND_PERCENT = 0.05f;
  static constexpr float INTRO_KING_MISS_PERCENT = 0.05f;
  static constexpr float INTRO_KING_SHOT_CHANCE = 0.9f;
  static constexpr int INTRO_FERTILIZER_COUNT = 2;
  static constexpr int INTRO_ANNIHILATION_BAG_COUNT = 2;
  static constexpr bool INTRO_SKIP_BUTTON = true;
  // Separate from INTRO_FADE_TIME: if the fade begins when these 8 have passed, it is over at 9.
  static constexpr float INTRO_TIME_TO_FADE = 8;
  static constexpr float INTRO_FADE_TIME = 1;

  // --- Wallet.
  static constexpr int MEDAL_INIT_COUNT = 2;
  static constexpr int RECHARGE_PRICE = 2;
  static constexpr int CONTINUE_PRICE = 1;
  static constexpr int PRICE_VIDEO = 100;

  // --- Boss rules by level.
  // The default full health of a boss kind, used when the level file gives none.
  static float BOSS_HEALTH(BOSS_TYPE bossType);
  // True on the levels where this boss kind is fought to the death; NONE asks for any boss.
  static bool MUST_BOSS_DIE(BOSS_TYPE bossType, int locationNumber, int levelNumber);
  // True on the levels where this boss kind retreats once beaten; NONE asks for any boss.
  static bool MUST_BOSS_RETIRE(BOSS_TYPE bossType, int locationNumber, int levelNumber);
};
