// The bonus drops of a level (section BONUS_CHANCES): the weight of each kind of drop, the drop
// interval, the drop total of a bonus-only level and the coin caps. The battle normalises the
// weights into probabilities when the level starts; the drops read them through Item.
#pragma once

#include <string>
#include <string_view>

#include "battle/bonus_type.h"
#include "battle/level_line.h"

class BonusChanses {
 public:
  float aerobomb = 0;  // weight of an air bomb against a bonus parachute
  float reload = 0;
  float health = 0;
  float froze = 0;
  float slow = 0;
  float coinSilver = 0;
  float coinGold = 0;
  float minTime = 0;        // shortest interval between drops, seconds
  float maxTime = 0;        // longest interval, also the delay of the first drop
  int totalCount = 0;       // drops after which a bonus-only level can be won; 0 no limit
  int coinSilverCount = 0;  // cap on silver-coin bonuses per level; 0 no cap
  int coinGoldCount = 0;    // cap on gold-coin bonuses per level; 0 no cap
  float poision = 0;
  float earthquake = 0;

  BonusChanses() = default;
  BonusChanses(float aerobomb_, float reload_, float health_, float froze_, float slow_,
               float coinSilver_, float coinGold_, float minTime_, float maxTime_, int totalCount_,
               int coinSilverCount_, int coinGoldCount_, float poision_, float earthquake_);
  BonusChanses(const BonusChanses&) = default;
  BonusChanses& operator=(const BonusChanses&) = default;

  // Reads a level line of up to fourteen fields; missing ones are 0.
  static LineResult<BonusChanses> FromLine(std::string_view data);
  std::string ToString() const;

  // The weight of a bonus kind: AEROBOMB (-1) to EARTHQUAKE (7); 0 for any other index.
  float Item(BONUS_TYPE type) const;
  // Sets the weight of a bonus kind; any other index changes nothing.
  void SetItem(BONUS_TYPE type, float value);
  // The sum of the nine weights.
  float total() const;
  // Turns the eight bonus weights into probabilities that sum to 1 (all 0 when they sum to 0),
  // and the air-bomb weight into its share among all drops.
  void Normalize();

  bool operator==(const BonusChanses&) const = default;

 private:
  float* Slot(BONUS_TYPE type);
};
