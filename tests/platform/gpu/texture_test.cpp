// Texture sampling: texel centres, nearest and bilinear values between
// them, repeat in both directions, and textures that cannot be sampled.
#include <string>

#include <gtest/gtest.h>

#include "raster_fixture.h"

namespace gpu {
namespace {

// A distinct word per texel.
uint32_t texelWord(int x, int y) { return 0xff000000u | uint32_t(x * 40 + 3) << 16 | uint32_t(y * 50 + 7) << 8 | 0x11; }

struct TextureScene {
  TestMemory memory;
  TestTarget target;
  ListBuilder builder;

  TextureScene(int width, int height) : target(makeTarget(memory, width, height)) {}

  uint32_t draw(const realityTexture& texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                float v1) {
    uint32_t state = builder.addState(baseState(target, texture));
    builder.quad(state, x0, y0, x1, y1, u0, v0, u1, v1);
    return state;
  }
  uint32_t pixel(int x, int y) { return target.color(memory, x, y); }
};

// lerp8 worked per channel: (a * 256 + (b - a) * f + 128) >> 8.
uint32_t lerpWords(uint32_t a, uint32_t b, int f) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= uint32_t((ca * 256 + (cb - ca) * f + 128) >> 8) << shift;
  }
  return out;
}

struct CentreCase {
  const char* name;
  bool linear;
  float u0, v0;  // shift of the mapping in whole repeats
};

class TexelCentres : public testing::TestWithParam<CentreCase> {};

// A 4 x 4 texture on a 4 x 4 pixel quad: every pixel centre is a texel
// centre, so both filters return the texel itself, whatever the repeat.
TEST_P(TexelCentres, ReturnTheTexel) {
  const CentreCase& c = GetParam();
  TextureScene scene(8, 8);
  realityTexture texture = makeTexture(scene.memory, 4, 4, texelWord, c.linear);
  scene.draw(texture, 0, 0, 4, 4, c.u0, c.v0, c.u0 + 1, c.v0 + 1);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(scene.pixel(x, y), texelWord(x, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Filters, TexelCentres,
                         testing::Values(CentreCase{"nearest", false, 0, 0}, CentreCase{"linear", true, 0, 0},
                                         CentreCase{"linear_repeat_negative", true, -3, -1},
                                         CentreCase{"nearest_repeat_negative", false, -1, -7},
                                         CentreCase{"linear_repeat_beyond_one", true, 5, 2},
                                         CentreCase{"nearest_repeat_beyond_one", false, 1, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, NearestMagnifiesWholeTexels) {
  TextureScene scene(8, 8);
  realityTexture texture = makeTexture(scene.memory, 4, 4, texelWord, false);
  scene.draw(texture, 0, 0, 8, 8, 0, 0, 1, 1);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(scene.pixel(x, y), texelWord(x / 2, y / 2));
  }
}

struct BetweenCase {
  const char* name;
  float shift;   // texels the mapping moves right
  int weight;    // expected weight of the right texel, of 256
};

class BetweenTexels : public testing::TestWithParam<BetweenCase> {};

// A 4 x 1 texture on a 4 x 1 quad moved by part of a texel: each pixel is
// the lerp8 of two neighbours with the moved fraction as weight; the last
// pixel's right neighbour repeats round to texel 0.
TEST_P(BetweenTexels, BlendNeighboursWithEightBitWeights) {
  const BetweenCase& c = GetParam();
  TextureScene scene(8, 2);
  realityTexture texture = makeTexture(scene.memory, 4, 1, texelWord, true);
  scene.draw(texture, 0, 0, 4, 1, c.shift / 4, 0, 1 + c.shift / 4, 1);
  render(scene.builder.list, scene.memory);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(scene.pixel(x, 0), lerpWords(texelWord(x, 0), texelWord((x + 1) % 4, 0), c.weight)) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Weights, BetweenTexels,
                         testing::Values(BetweenCase{"half", 0.5f, 128}, BetweenCase{"quarter", 0.25f, 64},
                                         BetweenCase{"three_quarters", 0.75f, 192},
                                         BetweenCase{"one_256th", 1.0f / 256, 1},
                                         BetweenCase{"255_256ths", 255.0f / 256, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, LerpOfExtremesRoundsToNearest) {
  // 255 and 0 half way: (255 * 256 - 255 * 128 + 128) >> 8 = 128.
  TextureScene scene(2, 1);
  realityTexture texture = makeTexture(scene.memory, 2, 1, [](int x, int) { return x ? 0xffffffffu : 0u; }, true);
  scene.draw(texture, 0, 0, 1, 1, 0.75f, 0, 1.25f, 1);  // pixel centre at u = 1: between texel 1 and texel 0
  render(scene.builder.list, scene.memory);
  EXPECT_EQ(scene.pixel(0, 0), 0x80808080u);
}

TEST(Texture, VerticalBilinearAtTheWrap) {
  // v = 0 exactly is half way between the last row and the first.
  TextureScene scene(1, 1);
  realityTexture texture =
      makeTexture(scene.memory, 1, 4, [](int, int y) { return y == 0 ? 0x00000000u : y == 3 ? 0xc8c8c8c8u : 0u; },
                  true);
  scene.draw(texture, 0, 0, 1, 1, 0, -0.125f, 1, 0.125f);  // pixel centre at v = 0
  render(scene.builder.list, scene.memory);
  EXPECT_EQ(scene.pixel(0, 0), lerpWords(0xc8c8c8c8u, 0, 128));
}

TEST(Texture, NonPowerOfTwoSizesRepeat) {
  TextureScene scene(12, 10);
  realityTexture texture = makeTexture(scene.memory, 3, 5, texelWord, false);
  // Two repeats across and down, starting one repeat below zero.
  scene.draw(texture, 0, 0, 6, 10, -1, -1, 1, 1);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(scene.pixel(x, y), texelWord(x % 3, y % 5)) << x << "," << y;
  }
}

TEST(Texture, NonPowerOfTwoLinearMatchesWorkedValues) {
  TextureScene scene(6, 1);
  realityTexture texture = makeTexture(scene.memory, 3, 1, texelWord, true);
  // Half a texel left of the centres (and 1/512 texel more, so that float
  // rounding of the thirds cannot move the weight).
  float u0 = static_cast<float>((-0.5 + 0.5 / 256) / 3);
  scene.draw(texture, 0, 0, 6, 1, u0, 0, u0 + 2, 1);
  render(scene.builder.list, scene.memory);
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(scene.pixel(x, 0), lerpWords(texelWord((x + 2) % 3, 0), texelWord(x % 3, 0), 128)) << x;
  }
}

struct UnusableCase {
  const char* name;
  void (*spoil)(DrawState& state, size_t memorySize);
};

class UnusableTexture : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableTexture, DrawsNothing) {
  TextureScene scene(8, 8);
  realityTexture texture = makeTexture(scene.memory, 4, 4, texelWord, true);
  DrawState state = baseState(scene.target, texture);
  GetParam().spoil(state, scene.memory.size());
  scene.builder.quad(scene.builder.addState(state), 0, 0, 8, 8);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(scene.pixel(x, y), 0u);
  }
  EXPECT_TRUE(scene.memory.canariesIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableTexture,
    testing::Values(
        UnusableCase{"not_bound", [](DrawState& s, size_t) { s.texture.bound = false; }},
        UnusableCase{"unit_disabled", [](DrawState& s, size_t) { s.texture.record.enable = 0; }},
        UnusableCase{"no_texture_program", [](DrawState& s, size_t) { s.program.fragmentTexture = false; }},
        UnusableCase{"zero_width", [](DrawState& s, size_t) { s.texture.record.width = 0; }},
        UnusableCase{"past_memory_end", [](DrawState& s, size_t size) { s.texture.record.offset = uint32_t(size - 8); }},
        UnusableCase{"rows_past_memory_end",
                     [](DrawState& s, size_t size) { s.texture.record.stride = uint32_t(size / 2); }},
        UnusableCase{"stride_shorter_than_row", [](DrawState& s, size_t) { s.texture.record.stride = 4; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gpu
