#include "forces/enemy_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The corners of a hit box: all of it a query needs.
struct Box4 {
  float x0, y0, x1, y1;
};

// The grid as last built: the cells of a box over the enemies with finite boxes, each holding
// the indices (in `all`) of the enemies whose boxes reach into it; the rest are always asked.
struct Built {
  bool valid = false;
  uint64_t changes = 0;
  size_t size = 0;
  float minX = 0, minY = 0, perX = 0, perY = 0;  // cells per unit
  int cols = 0, rows = 0;
  std::vector<uint32_t> cellStart;  // cols × rows + 1 offsets into items
  std::vector<uint32_t> items;
  std::vector<uint32_t> always;
  // One bit per index: taken by the query in progress (all clear between queries), so that
  // the answer comes out in rising order without sorting it.
  std::vector<uint64_t> marks;
  // Per index: the box as it stood at the build (while the grid is fresh it is the enemy's
  // live box), so that a query tests the boxes side by side instead of visiting each enemy.
  std::vector<Box4> boxes;
  std::vector<int> spans;  // per live index: x0, x1, y0, y1 (scratch of a build)
};

Built grid;
constexpr int kMaxCells = 128;
// With this many enemies or fewer, asking each costs less than building the grid.
constexpr size_t kFewEnemies = 32;

bool Finite(const Orvex::Box& b) {
  return std::isfinite(b.start().x) && std::isfinite(b.start().y) && std::isfinite(b.end().x) &&
         std::isfinite(b.end().y);
}

// The cell of a coordinate: monotonic in it, so that boxes that meet cover cells that meet.
int Cell(float v, float min, float per, int count) {
  const float f = (v - min) * per;
  if (!(f >= 0)) return 0;
  if (f >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(f);
}

void Build() {
  const auto& all = BaseEnemy::all;
  grid.valid = true;
  grid.changes = BaseEnemy::hitBoxChanges;
  grid.size = all.size();
  grid.always.clear();
  grid.items.clear();
  grid.marks.assign((all.size() + 63) / 64, 0);
  grid.boxes.resize(all.size());
  grid.spans.assign(all.size() * 4, -1);

  // One visit to each enemy: its box is copied, and only the copies are read from here on.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  float sumW = 0, sumH = 0;
  int finite = 0;
  constexpr size_t kAhead = 8;  // the enemies lie scattered: their boxes are asked for early
  for (size_t i = 0; i < all.size(); ++i) {
    if (i + kAhead < all.size())
      if (const BaseEnemy* later = all[i + kAhead].get()) __builtin_prefetch(&later->GetCollider());
    const BaseEnemy* enemy = all[i].get();
    if (!enemy) continue;
    const Orvex::Box& b = enemy->GetCollider();
    grid.boxes[i] = {b.start().x, b.start().y, b.end().x, b.end().y};
    if (!Finite(b)) {
      grid.always.push_back(static_cast<uint32_t>(i));
      continue;
    }
    grid.spans[i * 4] = 0;  // placed below
    minX = std::min(minX, b.start().x);
    minY = std::min(minY, b.start().y);
    maxX = std::max(maxX, b.end().x);
    maxY = std::max(maxY, b.end().y);
    sumW += b.width();
    sumH += b.height();
    ++finite;
  }
  if (finite == 0) {
    grid.cols = grid.rows = 0;
    grid.cellStart.assign(1, 0);
    return;
  }
  // Cells about the size of an enemy's box, at most kMaxCells a side.
  const auto count = [finite](float extent, float sum) {
    const float size = sum / static_cast<float>(finite);
    if (!(extent > 0) || !(size > 0)) return 1;
    const float n = std::ceil(extent / size);
    return n >= kMaxCells ? kMaxCells : std::max(1, static_cast<int>(n));
  };
  grid.cols = count(maxX - minX, sumW);
  grid.rows = count(maxY - minY, sumH);
  grid.minX = minX;
  grid.minY = minY;
  grid.perX = maxX > minX ? static_cast<float>(grid.cols) / (maxX - minX) : 0;
  grid.perY = maxY > minY ? static_cast<float>(grid.rows) / (maxY - minY) : 0;
  if (!std::isfinite(grid.perX)) grid.perX = 0;
  if (!std::isfinite(grid.perY)) grid.perY = 0;

  // Count, then place, each enemy in every cell its box covers.
  grid.cellStart.assign(static_cast<size_t>(grid.cols) * grid.rows + 1, 0);
  for (size_t i = 0; i < all.size(); ++i) {
    int* s = &grid.spans[i * 4];
    if (s[0] < 0) continue;
    const Box4& b = grid.boxes[i];
    s[0] = Cell(b.x0, grid.minX, grid.perX, grid.cols);
    s[1] = Cell(b.x1, grid.minX, grid.perX, grid.cols);
    s[2] = Cell(b.y0, grid.minY, grid.perY, grid.rows);
    s[3] = Cell(b.y1, grid.minY, grid.perY, grid.rows);
    for (int y = s[2]; y <= s[3]; ++y)
      for (int x = s[0]; x <= s[1]; ++x) ++grid.cellStart[y * grid.cols + x + 1];
  }
  for (size_t c = 1; c < grid.cellStart.size(); ++c) grid.cellStart[c] += grid.cellStart[c - 1];
  grid.items.resize(grid.cellStart.back());
  std::vector<uint32_t> fill(grid.cellStart.begin(), grid.cellStart.end() - 1);
  for (size_t i = 0; i < all.size(); ++i) {
    const int* s = &grid.spans[i * 4];
    if (s[0] < 0) continue;
    for (int y = s[2]; y <= s[3]; ++y)
      for (int x = s[0]; x <= s[1]; ++x)
        grid.items[fill[y * grid.cols + x]++] = static_cast<uint32_t>(i);
  }
}

}  // namespace

EnemyGrid::Reach::Reach(engine::Vec2 a, engine::Vec2 b, float radius) {
  lo = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
  hi = {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
  const float size =
      std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y), radius});
  const float margin = 1e-3f * (1 + size);
  lo = {lo.x - margin, lo.y - margin};
  hi = {hi.x + margin, hi.y + margin};
}

EnemyGrid::Reach::Reach(const Orvex::Circle& c)
    : Reach(c.center(), c.center(), std::fabs(c.radius())) {}

bool EnemyGrid::Candidates(const Reach& reach, std::vector<uint32_t>& out) {
  out.clear();
  if (std::isnan(reach.lo.x) || std::isnan(reach.lo.y) || std::isnan(reach.hi.x) ||
      std::isnan(reach.hi.y))
    return false;
  if (BaseEnemy::all.size() <= kFewEnemies) return false;
  if (!grid.valid || grid.changes != BaseEnemy::hitBoxChanges || grid.size != BaseEnemy::all.size())
    Build();
  size_t first = grid.marks.size(), last = 0;  // the words holding marks
  const auto take = [&](uint32_t i) {
    const size_t w = i >> 6;
    grid.marks[w] |= uint64_t{1} << (i & 63);
    first = std::min(first, w);
    last = std::max(last, w);
  };
  if (grid.cols > 0) {
    // A reach wholly beside the enemies' box meets none of the placed ones.
    if (!(reach.hi.x < grid.minX || reach.hi.y < grid.minY)) {
      const int x0 = Cell(reach.lo.x, grid.minX, grid.perX, grid.cols);
      const int x1 = Cell(reach.hi.x, grid.minX, grid.perX, grid.cols);
      const int y0 = Cell(reach.lo.y, grid.minY, grid.perY, grid.rows);
      const int y1 = Cell(reach.hi.y, grid.minY, grid.perY, grid.rows);
      if (static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1) > grid.size) return false;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const size_t c = static_cast<size_t>(y) * grid.cols + x;
          for (uint32_t k = grid.cellStart[c]; k < grid.cellStart[c + 1]; ++k) {
            const uint32_t i = grid.items[k];
            // The walk tests the live box the same way: one the copy keeps apart is left out.
            const Box4& b = grid.boxes[i];
            if (!(b.x1 < reach.lo.x || b.x0 > reach.hi.x || b.y1 < reach.lo.y || b.y0 > reach.hi.y))
              take(i);
          }
        }
    }
  }
  for (const uint32_t i : grid.always) take(i);
  for (size_t w = first; w <= last && w < grid.marks.size(); ++w) {
    for (uint64_t bits = grid.marks[w]; bits; bits &= bits - 1)
      out.push_back(static_cast<uint32_t>(w * 64 + std::countr_zero(bits)));
    grid.marks[w] = 0;
  }
  return true;
}

EnemyGrid::Scratch::Scratch() : ids(Lend()) {}

namespace {

std::vector<std::unique_ptr<std::vector<uint32_t>>> lists;
size_t lent = 0;

}  // namespace

std::vector<uint32_t>& EnemyGrid::Scratch::Lend() {
  if (lent == lists.size()) lists.push_back(std::make_unique<std::vector<uint32_t>>());
  return *lists[lent++];
}

EnemyGrid::Scratch::~Scratch() {
  --lent;
}
