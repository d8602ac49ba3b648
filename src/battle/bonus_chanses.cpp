/*
 * Reads, writes and normalises a level's bonus record. FromLine and ToString share one field
 * order, so a change to one must be made in the other as well. Item and SetItem both go through
 * Slot, which maps a bonus kind to its field. Normalize overwrites the weights in place, so Item
 * returns raw weights before it and probabilities after it.
 */
#include "battle/bonus_chanses.h"

#include "engine/math/number.h"

BonusChanses::BonusChanses(float aerobomb_, float reload_, float health_, float froze_, float slow_,
                           float coinSilver_, float coinGold_, float minTime_, float maxTime_,
                           int totalCount_, int coinSilverCount_, int coinGoldCount_,
                           float poision_, float earthquake_)
    : aerobomb(aerobomb_),
      reload(reload_),
      health(health_),
      froze(froze_),
      slow(slow_),
      coinSilver(coinSilver_),
      coinGold(coinGold_),
      minTime(minTime_),
      maxTime(maxTime_),
      totalCount(totalCount_),
      coinSilverCount(coinSilverCount_),
      coinGoldCount(coinGoldCount_),
      poision(poision_),
      earthquake(earthquake_) {}

// The first field that fails ends the reading, and its fault is returned in place of the partly
// filled record. Positions 13 and 14 hold two more weights, placed after the times and counts and
// apart from the other weights.
LineResult<BonusChanses> BonusChanses::FromLine(std::string_view data) {
  LevelLine line(data);
  BonusChanses c;
  if (auto e = line.ReadFloat(1, "aerobomb", c.aerobomb)) return *e;
  if (auto e = line.ReadFloat(2, "reload", c.reload)) return *e;
  if (auto e = line.ReadFloat(3, "health", c.health)) return *e;
  if (auto e = line.ReadFloat(4, "froze", c.froze)) return *e;
  if (auto e = line.ReadFloat(5, "slow", c.slow)) return *e;
  if (auto e = line.ReadFloat(6, "coinSilver", c.coinSilver)) return *e;
  if (auto e = line.ReadFloat(7, "coinGold", c.coinGold)) return *e;
  if (auto e = line.ReadFloat(8, "minTime", c.minTime)) return *e;
  if (auto e = line.ReadFloat(9, "maxTime", c.maxTime)) return *e;
  if (auto e = line.ReadInt(10, "totalCount", c.totalCount)) return *e;
  if (auto e = line.ReadInt(11, "coinSilverCount", c.coinSilverCount)) return *e;
  if (auto e = line.ReadInt(12, "coinGoldCount", c.coinGoldCount)) return *e;
  if (auto e = line.ReadFloat(13, "poision", c.poision)) return *e;
  if (auto e = line.ReadFloat(14, "earthquake", c.earthquake)) return *e;
  return c;
}

// All fourteen fields are written, zeros included, separated by single spaces.
std::string BonusChanses::ToString() const {
  using engine::FormatFloat;
  return FormatFloat(aerobomb) + " " + FormatFloat(reload) + " " + FormatFloat(health) + " " +
         FormatFloat(froze) + " " + FormatFloat(slow) + " " + FormatFloat(coinSilver) + " " +
         FormatFloat(coinGold) + " " + FormatFloat(minTime) + " " + FormatFloat(maxTime) + " " +
         std::to_string(totalCount) + " " + std::to_string(coinSilverCount) + " " +
         std::to_string(coinGoldCount) + " " + FormatFloat(poision) + " " + FormatFloat(earthquake);
}

// The result points into this object. TOTAL and values outside the enum give nullptr, which both
// callers test for.
float* BonusChanses::Slot(BONUS_TYPE type) {
  switch (type) {
    case BONUS_TYPE::AEROBOMB:
      return &aerobomb;
    case BONUS_TYPE::RELOAD:
      return &reload;
    case BONUS_TYPE::HEALTH:
      return &health;
    case BONUS_TYPE::FROZE:
      return &froze;
    case BONUS_TYPE::SLOW:
      return &slow;
    case BONUS_TYPE::COIN_SILVER:
      return &coinSilver;
    case BONUS_TYPE::COIN_GOLD:
      return &coinGold;
    case BONUS_TYPE::POISON:
      return &poision;
    case BONUS_TYPE::EARTHQUAKE:
      return &earthquake;
    case BONUS_TYPE::TOTAL:
      break;
  }
  return nullptr;
}

float BonusChanses::Item(BONUS_TYPE type) const {
  // The const_cast lets the const getter reuse the switch; Slot merely takes an address, so
  // nothing is modified.
  const float* slot = const_cast<BonusChanses*>(this)->Slot(type);
  return slot != nullptr ? *slot : 0;
}

void BonusChanses::SetItem(BONUS_TYPE type, float value) {
  if (float* slot = Slot(type)) *slot = value;
}

// The air bomb counts here, unlike in the sum that Normalize divides by. After normalising
// non-zero bonus weights, this is therefore 1 plus the air bomb's share.
float BonusChanses::total() const {
  return aerobomb + reload + health + froze + slow + coinSilver + coinGold + poision + earthquake;
}

// Call it once per record. With aerobomb 1, reload 2 and coinGold 2 the sum is 4, giving aerobomb
// 1/5 = 0.2 and 0.5 for each of the other two. A second call would see a sum of 1 and shrink
// aerobomb to 0.2/1.2, about 0.17.
void BonusChanses::Normalize() {
  float sum = reload + health + froze + slow + coinSilver + coinGold + poision + earthquake;
  // Both results use the raw sum, taken before any weight is overwritten. The test against 0
  // avoids dividing by zero when a level has no drops.
  aerobomb = sum + aerobomb > 0 ? aerobomb / (sum + aerobomb) : 0;
  float* weights[] = {&reload,     &health,   &froze,   &slow,
                      &coinSilver, &coinGold, &poision, &earthquake};
  for (float* weight : weights) *weight = sum > 0 ? *weight / sum : 0;
}
