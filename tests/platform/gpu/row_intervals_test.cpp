// The covered interval of each row, stepped in integers, against the edge
// functions evaluated pixel by pixel.
#include "gpu/raster/row_intervals.h"

#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "gpu/raster/tile_edges.h"

namespace gpu {
namespace {

bool covered(const TileEdges& edges, int x, int y) {
  for (int i = 0; i < 3; ++i) {
    int64_t value = int64_t(edges.c[i]) + int64_t(edges.a[i]) * (x - edges.originX) +
                    int64_t(edges.b[i]) * (y - edges.originY);
    if (value < 0) return false;
  }
  return true;
}

// Every row of a 64 x 64 part: the interval holds exactly the covered pixels.
void expectExactRows(const TileEdges& edges) {
  constexpr int kSize = 64;
  RowIntervals rows(edges);
  for (int y = edges.originY; y < edges.originY + kSize; ++y, rows.next()) {
    int x0, x1;
    rows.current(edges.originX, edges.originX + kSize, &x0, &x1);
    for (int x = edges.originX; x < edges.originX + kSize; ++x) {
      ASSERT_EQ(x >= x0 && x < x1, covered(edges, x, y)) << "pixel " << x << "," << y;
    }
  }
}

// Edge values bounded so that they stay within 32 bits over the part.
TileEdges randomEdges(std::mt19937& random, int32_t maxSlope) {
  std::uniform_int_distribution<int32_t> slope(-maxSlope, maxSlope);
  std::uniform_int_distribution<int32_t> offset(-64 * maxSlope, 64 * maxSlope);
  TileEdges edges{64, 128, {}, {}, {}};
  for (int i = 0; i < 3; ++i) {
    edges.a[i] = slope(random);
    edges.b[i] = slope(random);
    edges.c[i] = offset(random);
  }
  return edges;
}

TEST(RowIntervals, MatchEdgeTestsOfRandomEdges) {
  std::mt19937 random(7);
  for (int32_t maxSlope : {3, 300, 1 << 12, (1 << 24) - 1}) {
    for (int n = 0; n < 300; ++n) expectExactRows(randomEdges(random, maxSlope));
  }
}

TEST(RowIntervals, MatchEdgeTestsOfSteepAndFlatEdges) {
  // Slopes far from 1 on both sides: many rows per pixel, many pixels per row.
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> small(-2, 2), large(-(1 << 20), 1 << 20);
  for (int n = 0; n < 500; ++n) {
    TileEdges edges{0, 0, {}, {}, {}};
    for (int i = 0; i < 3; ++i) {
      bool flat = (n + i) % 2 == 0;
      edges.a[i] = flat ? small(random) : large(random);
      edges.b[i] = flat ? large(random) : small(random);
      edges.c[i] = large(random) * 16;
    }
    expectExactRows(edges);
  }
}

TEST(RowIntervals, ConstantEdgesCoverEverything) {
  TileEdges edges{0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  expectExactRows(edges);
}

}  // namespace
}  // namespace gpu
