// Skipping parts of triangles the depth buffer already hides: the bound on
// a part's nearest depth holds for every fragment the paths compute, the
// decision follows the comparison at its boundary, and layered scenes drawn
// with the skip match the reference pixel for pixel.
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/raster/hidden_parts.h"
#include "raster_fixture.h"
#include "reference_renderer.h"

namespace gpu {
namespace {

// A fragment's depth as the paths compute it at pixel (x, y) of `rect`.
uint32_t fragmentDepth(const TriangleSetup& triangle, int x, int y) {
  float z = triangle.z.rowValue(y - triangle.bounds.y0) + triangle.z.dx * static_cast<float>(x - triangle.bounds.x0);
  return quantiseDepth(z);
}

TEST(NearestDepth, BoundsEveryFragmentClosely) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> constant(-0.5f, 1.5f), slope(-0.02f, 0.02f);
  std::uniform_int_distribution<int> corner(0, 200), size(1, 64);
  for (int round = 0; round < 2000; ++round) {
    TriangleSetup triangle{};
    int x0 = corner(random), y0 = corner(random);
    triangle.bounds = {x0, y0, x0 + 64, y0 + 64};
    triangle.z = {slope(random), slope(random), constant(random)};
    int rx = x0 + size(random) - 1, ry = y0 + size(random) - 1;
    PixelRect rect{rx, ry, std::min(rx + size(random), x0 + 64), std::min(ry + size(random), y0 + 64)};
    uint32_t nearest = 0;
    ASSERT_TRUE(nearestDepth(triangle, rect, &nearest));
    uint32_t lowest = 65535;
    for (int y = rect.y0; y < rect.y1; ++y) {
      for (int x = rect.x0; x < rect.x1; ++x) lowest = std::min(lowest, fragmentDepth(triangle, x, y));
    }
    ASSERT_LE(nearest, lowest) << "round " << round;
    ASSERT_GE(nearest + 2, lowest) << "round " << round;  // a bound that still skips
  }
}

TEST(NearestDepth, NoBoundForPlanesThatAreNotFinite) {
  TriangleSetup triangle{};
  triangle.bounds = {0, 0, 8, 8};
  uint32_t nearest = 0;
  for (float bad : {NAN, INFINITY}) {
    triangle.z = {0, 0, bad};
    EXPECT_FALSE(nearestDepth(triangle, triangle.bounds, &nearest));
    triangle.z = {bad, 0, 0.5f};
    EXPECT_FALSE(nearestDepth(triangle, triangle.bounds, &nearest));
  }
}

struct HiddenCase {
  const char* name;
  uint32_t function;
  int fragment;       // the flat triangle's depth value
  bool farCorner;     // one stored value is 65535 instead of 1000
  bool hidden;
};

class PartHidden : public testing::TestWithParam<HiddenCase> {};

// Stored depth 1000 over an 8 x 8 part; a flat triangle at `fragment`.
TEST_P(PartHidden, FollowsTheComparison) {
  const HiddenCase& c = GetParam();
  std::vector<uint16_t> depth(8 * 8, 1000);
  if (c.farCorner) depth[63] = 65535;
  TargetView target;
  target.depth = reinterpret_cast<uint8_t*>(depth.data());
  target.depthPitch = 16;
  target.width = target.height = 8;
  TriangleSetup triangle{};
  triangle.bounds = {0, 0, 8, 8};
  triangle.z = {0, 0, static_cast<float>(c.fragment) / 65535.0f};
  ASSERT_EQ(fragmentDepth(triangle, 3, 3), uint32_t(c.fragment));
  DepthSettings settings;
  settings.test = true;
  settings.passLess = c.function != GPU_NEVER;
  settings.passEqual = c.function == GPU_LEQUAL;
  TileDepthBounds bounds;
  bounds.begin({0, 0, kTileSize, kTileSize});
  EXPECT_EQ(partHidden(triangle, settings, target, triangle.bounds, bounds), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Boundary, PartHidden,
                         testing::Values(HiddenCase{"lequal_equal_passes", GPU_LEQUAL, 1000, false, false},
                                         HiddenCase{"less_equal_fails", GPU_LESS, 1000, false, true},
                                         HiddenCase{"lequal_nearer_passes", GPU_LEQUAL, 999, false, false},
                                         HiddenCase{"less_nearer_passes", GPU_LESS, 999, false, false},
                                         HiddenCase{"lequal_farther_fails", GPU_LEQUAL, 1001, false, true},
                                         HiddenCase{"one_far_pixel_shows", GPU_LEQUAL, 1001, true, false},
                                         HiddenCase{"never_always_hidden", GPU_NEVER, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wall drawn twice at one depth (the second passes LEQUAL only), then
// many triangles stacked at depths in a narrow band in front of and behind
// it, in pairs of equal depth, near-to-far and far-to-near, with blending:
// what the renderer draws, skipping hidden parts, is what the reference
// draws.
TEST(HiddenParts, LayeredScenesMatchReference) {
  for (uint32_t function : {GPU_LEQUAL, GPU_LESS}) {
    for (bool nearFirst : {true, false}) {
      std::mt19937 random(function * 2 + nearFirst);
      TestMemory memory(8u << 20);
      TestTarget target = makeTarget(memory, 200, 130);
      target.fillDepth(memory, 0xffff);
      realityTexture texture = makeTexture(
          memory, 32, 32, [](int x, int y) { return (x + y) % 5 == 0 ? 0x40ff0000u : 0xff00ff00u + x * 8 + y; });
      DrawState state = baseState(target, texture);
      state.depth.testEnable = true;
      state.depth.writeEnable = true;
      state.depth.function = function;
      state.blend.enable = true;
      state.blend.sourceColor = state.blend.sourceAlpha = GPU_SRC_ALPHA;
      state.blend.destinationColor = GPU_ONE_MINUS_SRC_ALPHA;
      ListBuilder builder;
      uint32_t index = builder.addState(state);
      builder.quad(index, 0, 0, 200, 130, 0, 0, 1, 1, 0.36f);
      builder.quad(index, 0, 0, 200, 130, 0.5f, 0.25f, 2, 3, 0.36f);
      std::uniform_real_distribution<float> x(-20.0f, 220.0f), y(-20.0f, 150.0f), uv(-1.0f, 2.0f);
      std::vector<Vertex> vertices;
      for (int layer = 0; layer < 60; ++layer) {
        float z = 0.3f + 0.004f * (nearFirst ? layer / 2 : 30 - layer / 2);  // pairs of equal depths
        float tilt = (layer % 3) * 0.0004f;
        for (int k = 0; k < 3; ++k) {
          float px = x(random), py = y(random);
          vertices.push_back({px, py, z + tilt * px / 200.0f, 1, uv(random), uv(random)});
        }
      }
      builder.draw(index, REALITY_TRIANGLES, vertices);
      std::vector<uint8_t> start(memory.at(0), memory.at(0) + memory.size());
      referenceRender(builder.list, memory.view());
      std::vector<uint8_t> expected(memory.at(0), memory.at(0) + memory.size());
      std::copy(start.begin(), start.end(), memory.at(0));
      render(builder.list, memory, 2);
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), memory.at(0)))
          << "function " << function << (nearFirst ? " near first" : " far first");
    }
  }
}

// The hidden test keeps each block's greatest depth between draws. A near
// wall hides later quads; then something raises stored depths in part of
// the screen (a draw that passes on greater depths, or a depth clear), and a
// quad behind the wall must show exactly there, as the reference draws it.
TEST(HiddenParts, RaisedDepthsShowWhatTheyNoLongerHide) {
  struct Raise {
    const char* name;
    uint32_t function;  // the raising draw's comparison; 0: a depth clear
  };
  for (const Raise& raise : {Raise{"always", GPU_ALWAYS}, Raise{"greater", GPU_GREATER}, Raise{"clear", 0}}) {
    TestMemory memory(8u << 20);
    TestTarget target = makeTarget(memory, 200, 130);
    target.fillDepth(memory, 0xffff);
    realityTexture texture = makeTexture(memory, 16, 16, [](int x, int y) { return 0xff000000u + x * 16 + y * 4096; });
    DrawState state = baseState(target, texture);
    state.depth.testEnable = true;
    state.depth.writeEnable = true;
    state.depth.function = GPU_LEQUAL;
    ListBuilder builder;
    uint32_t lequal = builder.addState(state);
    state.depth.function = raise.function;
    uint32_t raising = builder.addState(state);
    builder.quad(lequal, 0, 0, 200, 130, 0, 0, 1, 1, 0.2f);              // the wall
    builder.quad(lequal, 10, 5, 190, 120, 0, 0, 2, 2, 0.5f);             // hidden behind it
    if (raise.function == 0) {
      builder.clear(raising, REALITY_CLEAR_BUFFERS_DEPTH);
    } else {
      builder.quad(raising, 37, 21, 93, 75, 0, 0, 0.5f, 0.5f, 0.9f);     // raised, not on block edges
    }
    builder.quad(lequal, 3, 2, 197, 127, 1, 1, 0, 0, 0.5f);              // shows where raised
    std::vector<uint8_t> start(memory.at(0), memory.at(0) + memory.size());
    referenceRender(builder.list, memory.view());
    std::vector<uint8_t> expected(memory.at(0), memory.at(0) + memory.size());
    std::copy(start.begin(), start.end(), memory.at(0));
    render(builder.list, memory, 2);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), memory.at(0))) << raise.name;
  }
}

}  // namespace
}  // namespace gpu
