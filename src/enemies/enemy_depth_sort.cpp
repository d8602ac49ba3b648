/*
 * Keeps two ordered lists whose positions become depths, a later place meaning a smaller z and so
 * a nearer drawing. Each insertion first drops dead references, because the loops that follow
 * dereference every entry.
 */
#include "enemies/enemy_depth_sort.h"

#include <algorithm>

#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace {

template <class T>
void DropGone(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& ref) { return !ref; });
}

void SetDepth(engine::Transform& t, float z) {
  engine::Vec3 p = t.position();
  p.z = z;
  t.SetPosition(p);
}

}  // namespace

// Rows ascend through the list. With rows 1, 2, 2, 4, a new 2 goes to index 3 in front mode,
// behind the last 2, and to index 1 otherwise. Index 3 then gets depth 0.7 - 0.3 = 0.4.
void EnemyDepthSort::AddItem(BaseEnemy* item, bool front) {
  DropGone(_enemyItems);
  const int row = item->GetY();
  size_t at = 0;
  if (front) {
    for (size_t i = _enemyItems.size(); i-- > 0;) {
      if (_enemyItems[i]->GetY() <= row) {
        at = i + 1;
        break;
      }
    }
  } else {
    at = _enemyItems.size();
    for (size_t i = 0; i < _enemyItems.size(); ++i) {
      if (_enemyItems[i]->GetY() >= row) {
        at = i;
        break;
      }
    }
  }
  _enemyItems.insert(_enemyItems.begin() + static_cast<std::ptrdiff_t>(at),
                     engine::Ref<BaseEnemy>(item));
  for (size_t i = 0; i < _enemyItems.size(); ++i)
    SetDepth(_enemyItems[i]->transform(), kGroundDepth - kStep * static_cast<float>(i));
}

void EnemyDepthSort::RemoveItem(BaseEnemy* item) {
  std::erase_if(_enemyItems, [item](const engine::Ref<BaseEnemy>& ref) {
    return ref.get_unchecked() == item || !ref;
  });
}

// Removing first keeps the item from being listed twice, and adding again reads its current row.
void EnemyDepthSort::Resort(BaseEnemy* item, bool front) {
  RemoveItem(item);
  AddItem(item, front);
}

// Rows play no part here: the third flier in the list gets -5.2.
void EnemyDepthSort::AddFly(engine::Object* enemy, bool front) {
  DropGone(_flyEnemies);
  if (front)
    _flyEnemies.emplace_back(enemy);
  else
    _flyEnemies.insert(_flyEnemies.begin(), engine::Ref<engine::Object>(enemy));
  for (size_t i = 0; i < _flyEnemies.size(); ++i)
    SetDepth(_flyEnemies[i]->transform(), kFlyDepth - kStep * static_cast<float>(i));
}

void EnemyDepthSort::RemoveFly(engine::Object* enemy) {
  std::erase_if(_flyEnemies, [enemy](const engine::Ref<engine::Object>& ref) {
    return ref.get_unchecked() == enemy || !ref;
  });
}
