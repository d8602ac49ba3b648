// The fighter line at the end of a battle: the victory poses and the bags' rewards.
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/base_plant.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/point_text.h"

// The first bag is paid at once and the last after a delay of 1; when the first is missing or has
// less than 1 health, the last is paid immediately instead.
void PlantControl::Victory(int fertilizerPrice) {
  Release({0, 0}, {0, 0});
  // Stored as a member because the delayed reward runs later and takes no price of its own.
  _fertilizerPrice = fertilizerPrice;
  for (auto& p : _plants)
    if (BasePlant* fighter = p.get()) fighter->Victory();
  Fertilizer* first = Fertilizer::At(0);
  if (!first || first->GetHealth() < 1) {
    SecondFertilizerPoints();
    return;
  }
  ShowBagReward(0);
  Invoke(1, [this] { SecondFertilizerPoints(); });
}

void PlantControl::SecondFertilizerPoints() {
  if (Fertilizer::all.empty()) return;
  ShowBagReward(static_cast<int>(Fertilizer::all.size()) - 1);
}

void PlantControl::ShowBagReward(int index) {
  Fertilizer* bag = Fertilizer::At(index);
  if (!bag || bag->GetHealth() <= 0) return;
  // Position and health are read for the text before the bag is destroyed below.
  PointText::Create(bag->transform().position(),
                    std::to_string(static_cast<int>(bag->GetHealth() * _fertilizerPrice)));
  world().Destroy(bag->object());
  PlayLineSound(1);
}
