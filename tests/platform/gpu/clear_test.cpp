// Clears by mask over the draw region.
#include <string>

#include <gtest/gtest.h>

#include "raster_fixture.h"

namespace gpu {
namespace {

// Checks that a clear writes just the channels its mask names, stays inside the viewport and takes
// its place in order among draws. Each test builds a target in test memory, records a clear in a
// draw list with the colour and depth held in its state, renders the list and reads the pixels
// back. The old and new values differ in every byte, so a channel that was wrongly written or
// wrongly kept shows up.
constexpr uint32_t kOld = 0x11223344u;
constexpr uint16_t kOldDepth = 0x5566;
constexpr uint32_t kClearColor = 0xa1b2c3d4u;
constexpr uint32_t kClearDepth = 0x12345678u;  // only the low 16 bits count

struct MaskCase {
  const char* name;
  // As the cases below show, 0x01 selects depth, 0x02 stencil, 0x10 red, 0x20 green, 0x40 blue and
  // 0x80 alpha; bits combine, so 0x91 is alpha, red and depth.
  uint32_t mask;
  // Expected colour after the clear. With mask 0x10 only the red byte of 0x11223344 is replaced by
  // the b2 of the clear colour, giving 0x11b23344.
  uint32_t color;
  uint16_t depth;
};

class ClearMask : public testing::TestWithParam<MaskCase> {};

TEST_P(ClearMask, WritesTheNamedChannels) {
  const MaskCase& c = GetParam();
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, 70, 67);  // more than one tile, not a multiple of 8
  target.fillColor(memory, kOld);
  target.fillDepth(memory, kOldDepth);
  // The state is built with a texture, but a clear takes its colour from clearColor, so the texel
  // never shows.
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0u; });
  DrawState state = baseState(target, texture);
  state.clearColor = kClearColor;
  state.clearDepth = kClearDepth;
  ListBuilder builder;
  builder.clear(builder.addState(state), c.mask);
  render(builder.list, memory);
  // Visits the whole target, including the last partial columns and rows.
  for (int y = 0; y < target.height; ++y) {
    for (int x = 0; x < target.width; ++x) {
      ASSERT_EQ(target.color(memory, x, y), c.color) << x << "," << y;
      ASSERT_EQ(target.depth(memory, x, y), c.depth) << x << "," << y;
    }
  }
  EXPECT_TRUE(memory.canariesIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ClearMask,
    testing::Values(MaskCase{"everything", 0xf3, kClearColor, 0x5678}, MaskCase{"colour_only", 0xf0, kClearColor, kOldDepth},
                    MaskCase{"depth_only", 0x01, kOld, 0x5678}, MaskCase{"stencil_only", 0x02, kOld, kOldDepth},
                    MaskCase{"red", 0x10, 0x11b23344u, kOldDepth}, MaskCase{"green", 0x20, 0x1122c344u, kOldDepth},
                    MaskCase{"blue", 0x40, 0x112233d4u, kOldDepth}, MaskCase{"alpha", 0x80, 0xa1223344u, kOldDepth},
                    MaskCase{"red_and_alpha_and_depth", 0x91, 0xa1b23344u, 0x5678}, MaskCase{"nothing", 0x00, kOld, kOldDepth}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clear, StaysInsideTheViewport) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, 40, 30);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0u; });
  DrawState state = baseState(target, texture);
  // 13 by 7 lies inside the 40 by 30 target and neither side is a multiple of 8, so the clear must
  // stop in the middle of a block.
  state.viewport.width = 13;
  state.viewport.height = 7;
  state.clearColor = kClearColor;
  ListBuilder builder;
  builder.clear(builder.addState(state), 0xf0);
  render(builder.list, memory);
  for (int y = 0; y < 30; ++y) {
    // The target is not filled first: pixels outside the viewport are expected to keep the zero
    // they started with.
    for (int x = 0; x < 40; ++x) ASSERT_EQ(target.color(memory, x, y), (x < 13 && y < 7) ? kClearColor : 0u);
  }
}

TEST(Clear, OrderedWithDraws) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, 100, 80);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0xff00ff00u; });
  DrawState state = baseState(target, texture);
  state.clearColor = kClearColor;
  ListBuilder builder;
  uint32_t index = builder.addState(state);
  builder.quad(index, 0, 0, 100, 80);
  // Covers the first quad completely, so none of its green may remain.
  builder.clear(index, 0xf0);
  // Drawn after the clear over pixels 10 to 19 both ways, so it must survive: (15, 15) is green
  // while (5, 5) has the clear colour.
  builder.quad(index, 10, 10, 20, 20);
  render(builder.list, memory);
  EXPECT_EQ(target.color(memory, 5, 5), kClearColor);
  EXPECT_EQ(target.color(memory, 15, 15), 0xff00ff00u);
  EXPECT_EQ(target.color(memory, 90, 70), kClearColor);
}

}  // namespace
}  // namespace gpu
