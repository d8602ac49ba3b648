// The living enemies bucketed by where their hit boxes stand, so that a shot, a blast or a
// burning patch asks only the few enemies near it instead of every one on the field.
//
// The grid is built on the first query after anything about the enemies changed (one joined
// or left `BaseEnemy::all`, or a hit box moved: `BaseEnemy::hitBoxChanges`), which in a battle
// is once a frame, as the shots fly between the walkers' late hooks. It only picks the enemies
// to ask: a walk still tests each one's live box against the query's `Reach`, and visits them
// in the order of `all`, so the hits and their order are those of a walk over every enemy.
// When a callback changes the enemies (a death that moves a box, a walker made), the rest of
// the walk goes on over `all` one by one, as a plain walk would.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/orvex_box.h"
#include "battle/orvex_circle.h"
#include "battle/orvex_segment.h"
#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class EnemyGrid {
 public:
  // The bounds of a collider, widened by a margin that grows with the coordinates. The margin
  // is far wider than any rounding of the exact tests, so an enemy whose box it does not meet
  // cannot be hit by the collider.
  struct Reach {
    engine::Vec2 lo;
    engine::Vec2 hi;

    Reach(engine::Vec2 a, engine::Vec2 b, float radius);
    explicit Reach(const Orvex::Segment& s) : Reach(s.start(), s.end(), 0) {}
    explicit Reach(const Orvex::Circle& c);

    // False only when the box is certainly apart (a NaN anywhere keeps it in).
    bool Meets(const Orvex::Box& box) const {
      return !(box.end().x < lo.x || box.start().x > hi.x || box.end().y < lo.y ||
               box.start().y > hi.y);
    }
  };

  // Calls `fn(enemy)` for each living enemy whose box meets `reach`, in the order of `all`,
  // until it answers false. With `laterToo`, enemies that join during the walk are seen too
  // (as a walk by index sees them); without, the walk keeps to those living at its start.
  template <class Fn>
  static void ForEach(const Reach& reach, bool laterToo, Fn&& fn);

  // The indices in `all` of the enemies whose boxes may meet `reach`, rising; false when the
  // grid cannot narrow it (a NaN in the reach, or a reach over most of the field) or need not
  // (a field of a few enemies).
  static bool Candidates(const Reach& reach, std::vector<uint32_t>& out);

 private:
  // Index lists lent to walks, one per walk in progress (a hit may start another walk).
  class Scratch {
   public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<uint32_t>& ids;

   private:
    static std::vector<uint32_t>& Lend();
  };
};

template <class Fn>
void EnemyGrid::ForEach(const Reach& reach, bool laterToo, Fn&& fn) {
  auto& all = BaseEnemy::all;
  const size_t atStart = all.size();
  size_t next = 0;  // where a walk one by one starts
  Scratch scratch;
  if (Candidates(reach, scratch.ids)) {
    const uint64_t changes = BaseEnemy::hitBoxChanges;
    next = atStart;
    for (const uint32_t i : scratch.ids) {
      BaseEnemy* enemy = all[i].get();
      if (!enemy || !reach.Meets(enemy->GetCollider())) continue;
      if (!fn(*enemy)) return;
      if (BaseEnemy::hitBoxChanges != changes) {
        next = i + 1;
        break;
      }
    }
  }
  for (size_t i = next; i < (laterToo ? all.size() : std::min(atStart, all.size())); ++i)
    if (BaseEnemy* enemy = all[i].get())
      if (reach.Meets(enemy->GetCollider()) && !fn(*enemy)) return;
}
