// The depth of the battle's ground objects (plates, rockets) and fliers (pilots, birds,
// gorillas, bombers, allied pilots). The field is drawn by depth, so each list rewrites the
// depth of all its members whenever one joins: ground objects by row, lower rows nearer;
// fliers by arrival, later ones nearer, and every flier in front of every ground object and of
// the field. Members take themselves out when they are removed; the depths of the others stay
// as they were until the next insertion.
#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

class BaseEnemy;

class EnemyDepthSort {
 public:
  EnemyDepthSort() = delete;

  static constexpr float kGroundDepth = 0.7f;
  static constexpr float kFlyDepth = -5;
  static constexpr float kStep = 0.1f;

  static inline std::vector<engine::Ref<BaseEnemy>> _enemyItems;
  static inline std::vector<engine::Ref<engine::Object>> _flyEnemies;

  static void AddItem(BaseEnemy* item) { AddItem(item, true); }
  // With `front` the item goes after every member of its row or above (the frontmost of its
  // row); without, before the first member of its row or below (the rearmost).
  static void AddItem(BaseEnemy* item, bool front);
  static void RemoveItem(BaseEnemy* item);
  static void Resort(BaseEnemy* item, bool front);
  static const std::vector<engine::Ref<BaseEnemy>>& enemyItems() { return _enemyItems; }

  static void AddFly(engine::Object* enemy) { AddFly(enemy, true); }
  // With `front` appended (frontmost), else inserted first (rearmost).
  static void AddFly(engine::Object* enemy, bool front);
  static void RemoveFly(engine::Object* enemy);
};
