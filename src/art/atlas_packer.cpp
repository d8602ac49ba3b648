/*
 * Lays rectangles out in rows for a texture atlas, and works out how much of a texture a block may
 * fill when shifted copies of it must fit beside it. Pack is independent of the other two.
 * BlockShare and BlockOrigin belong together: given the same offsets, one answers the block's size
 * and the other its corner, and both count the unshifted block as a copy through WithZero.
 */
#include "art/atlas_packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// With gap 2 and maxWidth 20, sizes 10x4 and 6x8 are placed tallest first: 6x8 at (2, 2), then
// 10x4 would end at 22, so it starts a row at (2, 12). The whole is 14 by 18.
std::vector<AtlasPacker::Place> AtlasPacker::Pack(const std::vector<Place>& sizes, int gap,
                                                  int maxWidth, int& width, int& height) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
  std::vector<Place> places(sizes.size());
  int x = gap, y = gap, rowHeight = 0;
  width = 0;
  for (size_t i : order) {
    const int w = std::max(sizes[i].width, 0), h = std::max(sizes[i].height, 0);
    // The test x > gap keeps a rectangle wider than maxWidth from opening a new row when its row
    // is still empty.
    if (x > gap && x + w + gap > maxWidth) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    // Stored under the input index, so the sorting stays hidden from the caller.
    places[i] = {x, y, w, h};
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
    width = std::max(width, x);
  }
  height = y + rowHeight + gap;
  width = std::max(width, 1);
  return places;
}

namespace {

// Repeats are dropped because two equal offsets would be a pair at distance zero, which no block
// size can keep apart.
std::vector<engine::Vec2> WithZero(const std::vector<engine::Vec2>& offsets) {
  std::vector<engine::Vec2> all{{0, 0}};
  for (engine::Vec2 o : offsets)
    if (std::find(all.begin(), all.end(), o) == all.end()) all.push_back(o);
  return all;
}

}  // namespace

// For the single offset (0.25, 0) the copies fit up to 0.75 wide, but keeping them apart along u
// allows only 0.25, so the answer is (0.25, 1). Parting them along v would leave no height.
engine::Vec2 AtlasPacker::BlockShare(const std::vector<engine::Vec2>& offsets) {
  const std::vector<engine::Vec2> all = WithZero(offsets);
  float minU = 0, maxU = 0, minV = 0, maxV = 0;
  for (engine::Vec2 o : all) {
    minU = std::min(minU, o.x), maxU = std::max(maxU, o.x);
    minV = std::min(minV, o.y), maxV = std::max(maxV, o.y);
  }
  const float fitU = 1 - (maxU - minU), fitV = 1 - (maxV - minV);
  if (fitU <= 0 || fitV <= 0) return {0, 0};
  // Each pair of copies must be apart along u or along v; try every choice of axis per pair
  // and keep the one that leaves the block the largest area.
  std::vector<std::pair<float, float>> pairs;
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      pairs.push_back({std::fabs(all[i].x - all[j].x), std::fabs(all[i].y - all[j].y)});
  engine::Vec2 best{0, 0};
  const unsigned choices = 1u << pairs.size();
  for (unsigned mask = 0; mask < choices; ++mask) {
    float u = fitU, v = fitV;
    for (size_t p = 0; p < pairs.size(); ++p) {
      if (mask & (1u << p))
        v = std::min(v, pairs[p].second);
      else
        u = std::min(u, pairs[p].first);
    }
    if (u > 0 && v > 0 && u * v > best.x * best.y) best = {u, v};
  }
  return best;
}

// A copy moved by -0.25 needs the block to start at 0.25, so that the copy starts at 0; positive
// offsets need no room here.
engine::Vec2 AtlasPacker::BlockOrigin(const std::vector<engine::Vec2>& offsets) {
  engine::Vec2 origin{0, 0};
  for (engine::Vec2 o : WithZero(offsets))
    origin = {std::max(origin.x, -o.x), std::max(origin.y, -o.y)};
  return origin;
}
