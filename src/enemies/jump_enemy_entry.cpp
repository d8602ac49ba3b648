// The walker's way into the field (a lane at the right edge, or a parachute), the walker list
// and the depth order that follows from it.
#include <algorithm>

#include "battle/const.h"
#include "battle/node.h"
#include "enemies/jump_enemy.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"

namespace {

// Orders walkers by priority, then by row.
bool NotAfter(JumpEnemy& a, JumpEnemy& b) {
  return a.priority < b.priority || (a.priority == b.priority && a.GetY() <= b.GetY());
}

}  // namespace

// Picks a lane that differs from the one used last, so two walkers in a row don't share it. The
// previous lanes are static and shared by the whole run. Backward walkers simply alternate between
// 0 and 1.
void JumpEnemy::Appearance() {
  int lane = 0;
  if (_back) {
    lane = 1 - _prevBackStartPosition;
    _prevBackStartPosition = lane;
  } else {
    if (_prevStartPosition == kNoLane) _prevStartPosition = engine::RandomIndex(3);
    const int k = engine::RandomIndex(2);
    // With three lanes, k picks one of the two that were not used: after 0 it gives 1 or 2, after
    // 1 it gives 0 or 2, after 2 it gives 0 or 1.
    switch (_prevStartPosition) {
      case 0:
        lane = k + 1;
        break;
      case 1:
        lane = 2 * k;
        break;
      default:
        lane = k;
        break;
    }
    _prevStartPosition = lane;
  }
  Appearance(false, lane);
}

void JumpEnemy::Appearance(bool descent, int position) {
  if (descent) {
    StartDescent(position);
  } else {
    // The start nodes hold the forward lanes in slots 0 to 2 and the backward lanes from slot 3,
    // so backward lane 1 uses slot 4.
    const int slot = _back ? position + 3 : position;
    std::shared_ptr<Node> start = slot >= 0 && slot < static_cast<int>(Node::startNodes.size())
                                      ? Node::startNodes[slot]
                                      : nullptr;
    if (!start) {
      // No field has been built (no level started): the walker has nowhere to enter.
      engine::LogWarning("JumpEnemy: no start node " + std::to_string(slot) + "; walker removed");
      Die();
      return;
    }
    StartMoveInCell(std::move(start));
  }
  _time = 0;
  SetScale(CONST::CHARACTER_SIZE_MULTIPLIER);
  // Must come before Add, whose Sort writes the depth into z; set afterwards, this would reset it
  // to 0.
  transform().SetPosition({20, 0, 0});
  Add(this, true);
}

int JumpEnemy::GetY() {
  return _currentNode ? _currentNode->y : 0;
}

// Inserts by priority and row; `front` only decides ties. With rows 0, 1, 1, 2 of equal priority,
// a new row 1 goes to index 3 when true and to index 1 when false.
void JumpEnemy::Add(JumpEnemy* enemy, bool front) {
  // Dead references go first because the scans below dereference every entry.
  std::erase_if(all, [](const engine::Ref<JumpEnemy>& ref) { return !ref; });
  size_t at = 0;
  if (front) {
    at = 0;
    for (size_t i = all.size(); i-- > 0;) {
      if (NotAfter(*all[i], *enemy)) {
        at = i + 1;
        break;
      }
    }
  } else {
    at = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
      if (NotAfter(*enemy, *all[i])) {
        at = i;
        break;
      }
    }
  }
  all.insert(all.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<JumpEnemy>(enemy));
  Sort();
}

void JumpEnemy::Remove(JumpEnemy* enemy) {
  std::erase_if(all, [enemy](const engine::Ref<JumpEnemy>& ref) {
    return ref.get_unchecked() == enemy || !ref;
  });
}

void JumpEnemy::Sort() {
  for (size_t i = 0; i < all.size(); ++i) {
    JumpEnemy* walker = all[i].get();
    if (!walker) continue;
    engine::Vec3 p = walker->transform().position();
    // A higher index gets a lower z: index 3 lies at -0.3.
    p.z = -0.1f * static_cast<float>(i);
    walker->transform().SetPosition(p);
  }
}

// Add does not look for duplicates, so the old entry has to go first.
void JumpEnemy::Resort(bool front) {
  Remove(this);
  Add(this, front);
}
