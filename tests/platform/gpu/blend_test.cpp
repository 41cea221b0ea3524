// Blending in 8-bit integer arithmetic: every factor and equation against
// values worked out independently (x * f / 255 rounded to nearest, which
// never ties), and the SIMD path against the per-pixel path.
#include <algorithm>
#include <cstring>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "raster_fixture.h"
#include "reference_renderer.h"

namespace gpu {
namespace {

int channel(uint32_t word, int c) { return (word >> (8 * c)) & 0xff; }

// The factor as a fraction of 255, per GL's definitions.
int factorValue(uint16_t factor, uint32_t src, uint32_t dst, int c) {
  switch (factor) {
    case GPU_ZERO: return 0;
    case GPU_ONE: return 255;
    case GPU_SRC_COLOR: return channel(src, c);
    case GPU_ONE_MINUS_SRC_COLOR: return 255 - channel(src, c);
    case GPU_SRC_ALPHA: return channel(src, 3);
    case GPU_ONE_MINUS_SRC_ALPHA: return 255 - channel(src, 3);
    case GPU_DST_ALPHA: return channel(dst, 3);
    case GPU_ONE_MINUS_DST_ALPHA: return 255 - channel(dst, 3);
    case GPU_DST_COLOR: return channel(dst, c);
    default: return 255 - channel(dst, c);
  }
}

uint32_t expectedBlend(const BlendState& blend, uint32_t src, uint32_t dst) {
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    bool alpha = c == 3;
    int s = channel(src, c), d = channel(dst, c);
    long sTerm = std::lround(s * factorValue(alpha ? blend.sourceAlpha : blend.sourceColor, src, dst, c) / 255.0);
    long dTerm =
        std::lround(d * factorValue(alpha ? blend.destinationAlpha : blend.destinationColor, src, dst, c) / 255.0);
    long value = 0;
    switch (alpha ? blend.equationAlpha : blend.equationColor) {
      case GPU_FUNC_ADD: value = std::min(sTerm + dTerm, 255L); break;
      case GPU_FUNC_SUBTRACT: value = std::max(sTerm - dTerm, 0L); break;
      case GPU_FUNC_REVERSE_SUBTRACT: value = std::max(dTerm - sTerm, 0L); break;
      case GPU_MIN: value = std::min(s, d); break;
      default: value = std::max(s, d); break;
    }
    out |= uint32_t(value) << (8 * c);
  }
  return out;
}

// Draws a one-texel texture `src` over a target filled with `dst` and returns
// the resulting pixel, from the SIMD renderer.
uint32_t drawBlended(const BlendState& blend, uint32_t src, uint32_t dst) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, 16, 2);
  target.fillColor(memory, dst);
  realityTexture texture = makeTexture(memory, 1, 1, [&](int, int) { return src; }, false);
  DrawState state = baseState(target, texture);
  state.blend = blend;
  ListBuilder builder;
  builder.quad(builder.addState(state), 0, 0, 16, 2);
  render(builder.list, memory, 1);
  uint32_t first = target.color(memory, 0, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(target.color(memory, x, y), first) << "pixels of one quad differ";
  }
  return first;
}

struct ColorPair {
  uint32_t src, dst;
};
constexpr ColorPair kColors[] = {{0x80ff4000u, 0x40102030u}, {0xffffffffu, 0x00000000u}, {0x00123456u, 0xff89abcdu},
                                 {0x7f7f7f7fu, 0x80808080u}, {0x01fe02fdu, 0xfe01fd02u}};

TEST(Blend, FrameworkBlendingIsSourceAlphaOver) {
  BlendState blend;
  blend.enable = true;
  blend.sourceColor = blend.sourceAlpha = GPU_SRC_ALPHA;
  blend.destinationColor = GPU_ONE_MINUS_SRC_ALPHA;
  blend.destinationAlpha = GPU_ZERO;
  // Worked by hand: alpha 128 over (0x40, 0x10, 0x20, 0x30):
  // R = round(255 * 128 / 255) + round(16 * 127 / 255) = 128 + 8,
  // G = round(64 * 128 / 255) + round(32 * 127 / 255) = 32 + 16,
  // B = 0 + round(48 * 127 / 255) = 24, A = round(128 * 128 / 255) = 64.
  EXPECT_EQ(drawBlended(blend, 0x80ff4000u, 0x40102030u), 0x40883018u);
  for (const ColorPair& colors : kColors) {
    EXPECT_EQ(drawBlended(blend, colors.src, colors.dst), expectedBlend(blend, colors.src, colors.dst));
  }
}

TEST(Blend, OffWritesTheTexelWithItsAlpha) {
  BlendState blend;
  for (const ColorPair& colors : kColors) EXPECT_EQ(drawBlended(blend, colors.src, colors.dst), colors.src);
}

class BlendFactors : public testing::TestWithParam<uint16_t> {};

// Every source factor against every destination factor, colour and alpha
// set differently, with each equation.
TEST_P(BlendFactors, MatchWorkedValues) {
  uint16_t source = GetParam();
  for (uint16_t destination : kFactors) {
    for (int e = 0; e < 5; ++e) {
      uint16_t equation = kEquations[e];
      BlendState blend;
      blend.enable = true;
      blend.sourceColor = source;
      blend.destinationColor = destination;
      blend.sourceAlpha = destination;
      blend.destinationAlpha = source;
      blend.equationColor = equation;
      blend.equationAlpha = kEquations[(e + 1) % 5];
      for (const ColorPair& colors : kColors) {
        ASSERT_EQ(drawBlended(blend, colors.src, colors.dst), expectedBlend(blend, colors.src, colors.dst))
            << std::hex << "src factor 0x" << source << " dst factor 0x" << destination << " equation 0x"
            << equation << " src 0x" << colors.src << " dst 0x" << colors.dst;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFactors, BlendFactors, testing::ValuesIn(kFactors),
                         [](const auto& info) { return "source_0x" + std::to_string(info.param); });

TEST(Blend, UnknownValuesActAsGlDefaults) {
  BlendState blend;
  blend.enable = true;
  blend.sourceColor = blend.sourceAlpha = 0x1234;
  blend.destinationColor = blend.destinationAlpha = 0x4321;
  blend.equationColor = blend.equationAlpha = 0x9999;
  // Source ONE, destination ZERO, ADD: the texel itself.
  EXPECT_EQ(drawBlended(blend, 0x80ff4000u, 0x40102030u), 0x80ff4000u);
}

// Random colours per pixel, random factors and equations: the SIMD path and
// the per-pixel path agree bit for bit.
TEST(Blend, SimdMatchesPerPixelPath) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    TestMemory memory(1u << 20);
    TestTarget target = makeTarget(memory, 37, 9);
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 37; ++x) {
        uint32_t word = random();
        std::memcpy(memory.at(target.colorOffset + y * target.colorPitch + 4 * x), &word, 4);
      }
    }
    realityTexture texture = makeTexture(memory, 16, 8, [&](int, int) { return uint32_t(random()); }, round % 2);
    DrawState state = baseState(target, texture);
    randomBlend(random, &state.blend);
    ListBuilder builder;
    builder.quad(builder.addState(state), 0.3f, 0.2f, 36.6f, 8.9f, 0.1f, 0.3f, 2.7f, 1.9f);
    std::vector<uint8_t> before(memory.at(0), memory.at(0) + memory.size());
    render(builder.list, memory, 2);
    std::vector<uint8_t> simd(memory.at(0), memory.at(0) + memory.size());
    std::copy(before.begin(), before.end(), memory.at(0));
    referenceRender(builder.list, memory.view());
    ASSERT_TRUE(std::equal(simd.begin(), simd.end(), memory.at(0))) << "round " << round;
  }
}

}  // namespace
}  // namespace gpu
