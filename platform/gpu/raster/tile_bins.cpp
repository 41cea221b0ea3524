/*
 * Collects tile and item pairs in the order of adding. Sorting then groups them by tile into one
 * flat array with start offsets. A tile's slice is current only after sort, until the next add or
 * reset.
 */
#include "gpu/raster/tile_bins.h"

#include <algorithm>

namespace gpu {

void TileBins::reset() {
  triangles_.clear();
  clears_.clear();
  entries_.clear();
}

void TileBins::addEntries(uint32_t item, const PixelRect& rect, const TileGrid& grid) {
  int c0 = rect.x0 >> kTileShift, r0 = rect.y0 >> kTileShift;
  int c1 = std::min((rect.x1 - 1) >> kTileShift, grid.columns - 1);
  int r1 = std::min((rect.y1 - 1) >> kTileShift, grid.rows - 1);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) entries_.push_back({uint32_t(r * grid.columns + c), item});
  }
}

void TileBins::addTriangle(const TriangleSetup& triangle, const TileGrid& grid) {
  // Taken before the push, so it is the index the triangle is about to get.
  addEntries(uint32_t(triangles_.size()), triangle.bounds, grid);
  triangles_.push_back(triangle);
}

void TileBins::addClear(uint32_t command, const PixelRect& region, const TileGrid& grid) {
  addEntries(kClearItem | uint32_t(clears_.size()), region, grid);
  clears_.push_back(command);
}

void TileBins::sort(const TileGrid& grid) {
  // Counting sort by tile; stable, so each tile keeps primitive order.
  start_.assign(grid.count() + 1, 0);
  // Counting one slot up makes the sums below start offsets: counts 2, 0, 3 give 0, 2, 2, 5.
  for (const Entry& e : entries_) ++start_[e.tile + 1];
  for (size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
  items_.resize(entries_.size());
  std::vector<uint32_t>& fill = fill_;
  fill.assign(start_.begin(), start_.end() - 1);
  for (const Entry& e : entries_) items_[fill[e.tile]++] = e.item;
}

}  // namespace gpu
