// Depth: quantisation to 16 bits, the eight comparisons, writes, clamping
// and range discard, and exact constant depth across a quad.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "raster_fixture.h"

namespace gpu {
namespace {

// Checks how fragments are compared with, quantised for and written to the 16-bit depth buffer.
// Each test builds a scene with its own memory, target and one-texel texture, changes a copy of
// the base state, draws quads at chosen depths and reads colour and depth back. Colour tells
// whether a fragment was drawn, and depth tells what was stored, so the two are checked
// separately. The stored depth is usually filled in first, because the comparison depends on it.
constexpr uint32_t kTexel = 0xff336699u;
constexpr uint32_t kBackground = 0x00000000u;

// memory comes first because the target and the texture are allocated from it in the constructor,
// and members are initialised in declaration order.
struct DepthScene {
  TestMemory memory;
  TestTarget target;
  realityTexture texture;
  ListBuilder builder;

  DepthScene(int width = 8, int height = 8)
      : target(makeTarget(memory, width, height)),
        texture(makeTexture(memory, 1, 1, [](int, int) { return kTexel; }, false)) {}

  // Returns a new state each time, so a test can change it without affecting later calls.
  DrawState state() const { return baseState(target, texture); }
};

// The value the rules give: trunc(clamp(z, 0, 1) * 65535 + 0.5), in float.
uint16_t expectedDepth(float z) {
  float clamped = std::fmin(std::fmax(z, 0.0f), 1.0f);
  // Adding 0.5 before truncating rounds to the nearest step: 0.5 gives 32767.5 + 0.5 = 32768.
  return static_cast<uint16_t>(clamped * 65535.0f + 0.5f);
}

struct CompareCase {
  uint32_t function;
  // Whether a fragment below, equal to or above the stored depth is drawn.
  bool passLess, passEqual, passGreater;
};

class DepthCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(DepthCompare, FragmentOpStored) {
  const CompareCase& c = GetParam();
  // Lies between the two other probes, 0x7000 and 0x9000, so each comparison result is reached
  // once.
  constexpr uint16_t kStored = 0x8000;
  // Fragment values below, equal to and above the stored one, each with
  // writes on and off.
  struct Probe {
    uint16_t fragment;
    bool expected;
  } probes[] = {{0x7000, c.passLess}, {kStored, c.passEqual}, {0x9000, c.passGreater}};
  for (const Probe& probe : probes) {
    for (bool write : {true, false}) {
      // A new scene for every probe, so neither colour nor depth carries over from the one before.
      DepthScene scene;
      scene.target.fillDepth(scene.memory, kStored);
      DrawState state = scene.state();
      state.depth.testEnable = true;
      state.depth.function = c.function;
      state.depth.writeEnable = write;
      uint32_t index = scene.builder.addState(state);
      // Dividing by 65535 undoes the quantisation: the renderer multiplies it back and rounds,
      // which gives the probe's value exactly. The equal case depends on this.
      scene.builder.quad(index, 0, 0, 8, 8, 0, 0, 1, 1, probe.fragment / 65535.0f);
      render(scene.builder.list, scene.memory);
      SCOPED_TRACE(testing::Message() << std::hex << "fragment 0x" << probe.fragment << " write " << write);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          ASSERT_EQ(scene.target.color(scene.memory, x, y), probe.expected ? kTexel : kBackground);
          // With writes off a passing fragment still changes the colour but leaves the stored
          // depth alone; a failing one changes neither.
          ASSERT_EQ(scene.target.depth(scene.memory, x, y), probe.expected && write ? probe.fragment : kStored);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, DepthCompare,
                         testing::Values(CompareCase{GPU_NEVER, false, false, false},
                                         CompareCase{GPU_LESS, true, false, false},
                                         CompareCase{GPU_EQUAL, false, true, false},
                                         CompareCase{GPU_LEQUAL, true, true, false},
                                         CompareCase{GPU_GREATER, false, false, true},
                                         CompareCase{GPU_NOTEQUAL, true, false, true},
                                         CompareCase{GPU_GEQUAL, false, true, true},
                                         CompareCase{GPU_ALWAYS, true, true, true}),
                         [](const auto& info) { return "function_0x" + std::to_string(info.param.function); });

struct RangeCase {
  const char* name;
  float z;
  bool clamp;
  // False only for values outside 0 to 1 without clamping.
  bool drawn;
  uint16_t stored;  // depth value written when drawn
};

class DepthRange : public testing::TestWithParam<RangeCase> {};

TEST_P(DepthRange, QuantisesClampsOrDiscards) {
  const RangeCase& c = GetParam();
  DepthScene scene;
  // In the case "one" the written depth equals this fill, so there only the colour shows that the
  // quad was drawn.
  scene.target.fillDepth(scene.memory, 0xffff);
  DrawState state = scene.state();
  state.depth.testEnable = true;
  // The comparison lets everything through, so only the range check can discard a fragment.
  state.depth.function = GPU_ALWAYS;
  state.depth.clamp = c.clamp;
  scene.builder.quad(scene.builder.addState(state), 0, 0, 8, 8, 0, 0, 1, 1, c.z);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(scene.target.color(scene.memory, x, y), c.drawn ? kTexel : kBackground);
      ASSERT_EQ(scene.target.depth(scene.memory, x, y), c.drawn ? c.stored : 0xffff);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, DepthRange,
                         testing::Values(RangeCase{"zero", 0.0f, false, true, 0},
                                         RangeCase{"one", 1.0f, false, true, 65535},
                                         RangeCase{"half", 0.5f, false, true, 32768},
                                         RangeCase{"third", 1.0f / 3.0f, false, true, 21845},
                                         RangeCase{"just_below_one", 0.99999f, false, true, 65534},
                                         RangeCase{"one_step", 1.0f / 65535.0f, false, true, 1},
                                         RangeCase{"below_half_step", 0.49f / 65535.0f, false, true, 0},
                                         RangeCase{"below_range_discarded", -0.25f, false, false, 0},
                                         RangeCase{"above_range_discarded", 1.5f, false, false, 0},
                                         RangeCase{"below_range_clamped", -0.25f, true, true, 0},
                                         RangeCase{"above_range_clamped", 1.5f, true, true, 65535}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Depth, TestOffNeitherTestsNorWrites) {
  DepthScene scene;
  scene.target.fillDepth(scene.memory, 0x0001);
  DrawState state = scene.state();
  state.depth.testEnable = false;
  // Would reject every fragment if the test were on, so the drawn texel shows that the function is
  // ignored.
  state.depth.function = GPU_NEVER;
  state.depth.writeEnable = true;
  scene.builder.quad(scene.builder.addState(state), 0, 0, 8, 8, 0, 0, 1, 1, 0.75f);
  render(scene.builder.list, scene.memory);
  EXPECT_EQ(scene.target.color(scene.memory, 3, 3), kTexel);
  // The write flag has no effect either: a write would have stored about 0.75 * 65535 here.
  EXPECT_EQ(scene.target.depth(scene.memory, 3, 3), 0x0001);
}

TEST(Depth, TestOffStillDiscardsOutsideRangeWithoutClamp) {
  DepthScene scene;
  DrawState state = scene.state();
  // The range check is separate from the depth test, which this state does not switch on: 1.25 is
  // discarded all the same.
  state.depth.clamp = false;
  scene.builder.quad(scene.builder.addState(state), 0, 0, 8, 8, 0, 0, 1, 1, 1.25f);
  render(scene.builder.list, scene.memory);
  EXPECT_EQ(scene.target.color(scene.memory, 3, 3), kBackground);
}

TEST(Depth, ConstantDepthQuadIsExactEverywhere) {
  for (float z : {0.1f, 0.3f, 0.123456f, 0.999f}) {
    DepthScene scene(200, 150);
    scene.target.fillDepth(scene.memory, 0xffff);
    DrawState state = scene.state();
    state.depth.testEnable = true;
    state.depth.function = GPU_LEQUAL;
    // Starts left of the target and has fractional edges, so a depth interpolated from the corners
    // could pick up rounding errors along the way; the test demands the same value at every pixel.
    scene.builder.quad(scene.builder.addState(state), -10.3f, 2.7f, 190.2f, 149.9f, 0, 0, 1, 1, z);
    render(scene.builder.list, scene.memory);
    // The top edge at 2.7 leaves out the centre at 2.5, so rows start at 3; the right edge at
    // 190.2 still covers the centre at 189.5, the last column checked.
    for (int y = 3; y < 150; ++y) {
      for (int x = 0; x < 190; ++x) ASSERT_EQ(scene.target.depth(scene.memory, x, y), expectedDepth(z)) << z;
    }
  }
}

TEST(Depth, SlopedQuadInterpolatesLinearly) {
  DepthScene scene(256, 4);
  DrawState state = scene.state();
  state.depth.testEnable = true;
  state.depth.function = GPU_ALWAYS;
  ListBuilder& b = scene.builder;
  uint32_t index = b.addState(state);
  // Depth rises from 0 at the left edge to 1 at the right and is constant down each column, so
  // checking one row is enough.
  b.draw(index, REALITY_QUADS, {{0, 0, 0, 1, 0, 0}, {256, 0, 1, 1, 0, 0}, {256, 4, 1, 1, 0, 0}, {0, 4, 0, 1, 0, 0}});
  render(b.list, scene.memory);
  for (int x = 0; x < 256; ++x) {
    // Depth is sampled at the pixel centre: column 0 expects 0.5 / 256 * 65535, about 128.
    double exact = (x + 0.5) / 256.0 * 65535.0;
    // One step of tolerance leaves room for rounding to whole steps and for small interpolation
    // errors.
    EXPECT_NEAR(scene.target.depth(scene.memory, x, 2), exact, 1.0) << x;
  }
}

TEST(Depth, NearerDrawnLaterWinsFartherIsHidden) {
  DepthScene scene;
  scene.target.fillDepth(scene.memory, 0xffff);
  realityTexture red = makeTexture(scene.memory, 1, 1, [](int, int) { return 0xffff0000u; }, false);
  DrawState state = scene.state();
  state.depth.testEnable = true;
  state.depth.function = GPU_LEQUAL;
  uint32_t first = scene.builder.addState(state);
  // Only the state added next gets the red texture; the first one still draws kTexel.
  state.texture.record = red;
  uint32_t second = scene.builder.addState(state);
  scene.builder.quad(first, 0, 0, 8, 8, 0, 0, 1, 1, 0.5f);
  scene.builder.quad(second, 0, 0, 4, 8, 0, 0, 1, 1, 0.25f);  // nearer: drawn
  // 0.75 is compared with the 0.5 stored by the first quad and fails LEQUAL, so both colour and
  // depth stay as that quad left them.
  scene.builder.quad(second, 4, 0, 8, 8, 0, 0, 1, 1, 0.75f);  // farther: hidden
  render(scene.builder.list, scene.memory);
  EXPECT_EQ(scene.target.color(scene.memory, 1, 1), 0xffff0000u);
  EXPECT_EQ(scene.target.color(scene.memory, 6, 1), kTexel);
  EXPECT_EQ(scene.target.depth(scene.memory, 1, 1), expectedDepth(0.25f));
  EXPECT_EQ(scene.target.depth(scene.memory, 6, 1), expectedDepth(0.5f));
}

}  // namespace
}  // namespace gpu
