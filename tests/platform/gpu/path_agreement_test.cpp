// Each specialisation of the SIMD span walker against the per-pixel
// reference, bit for bit: filters, texture sizes and strides, coordinate
// ranges that need clamping, every depth comparison with and without
// clamping, every kind of blending, draw regions that end mid-block, and
// tiny and small triangles of every width up to a few blocks across tile
// borders.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster_fixture.h"
#include "reference_renderer.h"

namespace gpu {
namespace {

// A row of the test table, filled by position, so a new field must go at the end with a default or
// each row below shifts. Rows that stop after the height get triangles with corners anywhere and
// no texels forced opaque. The stride counts bytes: width 64 with 16 extra gives 4 x 64 + 16 =
// 272.
struct PathCase {
  const char* name;
  int textureWidth, textureHeight, strideExtra;  // stride = 4 x width + extra bytes
  bool linear;
  float uvLow, uvHigh;                             // texture coordinates drawn from this range
  uint32_t depthFunction;                          // 0: depth test off
  bool depthClamp;
  int blend;                                       // 0 off, 1 source-alpha over, 2 other factors
  int width, height;                               // target
  float triangleSize = 0;                          // 0: corners anywhere; else triangles about this wide
  int opaquePercent = 0;                           // share of texels made opaque (alpha 255)
};

// Fills a texture with random texels. The padding at the end of each row is random too, so a
// walker that works out the row offset wrongly picks up visible noise instead of zeros.
// strideExtra has to be a multiple of 4, since the fill goes in whole words.
realityTexture pathTexture(TestMemory& memory, const PathCase& c, std::mt19937& random) {
  int stride = 4 * c.textureWidth + c.strideExtra;
  uint32_t offset = memory.allocate(size_t(stride) * c.textureHeight);
  for (int i = 0; i < stride * c.textureHeight; i += 4) {
    uint32_t word = random();
    // The second random number is drawn even when opaquePercent is 0, so cases with the same seed
    // get the same colours and differ only in alpha.
    if (int(random() % 100) < c.opaquePercent) word |= 0xff000000u;
    std::memcpy(memory.at(offset + i), &word, 4);
  }
  // The 1 x 1 texture is made only for its record, which brings the format, wrap, swizzle and
  // filter. Offset, size and stride are then pointed at the random texels above.
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0u; }, c.linear);
  texture.offset = offset;
  texture.width = uint16_t(c.textureWidth);
  texture.height = uint16_t(c.textureHeight);
  texture.stride = uint32_t(stride);
  return texture;
}

class PathAgreement : public testing::TestWithParam<PathCase> {};

// Renders one random scene twice from the same starting memory, first with the reference and then
// with the renderer, and demands equal bytes everywhere. The order of the random draws is part of
// the scene: moving one changes each later value.
TEST_P(PathAgreement, SimdMatchesReference) {
  const PathCase& c = GetParam();
  // A fixed seed makes a failing case repeat exactly. Width 150 with a 64 texel texture gives 150
  // x 131 + 64 = 19714.
  std::mt19937 random(c.width * 131 + c.textureWidth);
  TestMemory memory(16u << 20);
  TestTarget target = makeTarget(memory, c.width, c.height);
  // Random colours make blending depend on the right destination pixel, and random depths let a
  // comparison pass at some pixels and fail at their neighbours. Only the first 2 x width bytes of
  // a depth row are written, as the rest holds canaries.
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      uint32_t word = random();
      uint16_t depth = uint16_t(random());
      std::memcpy(memory.at(target.colorOffset + y * target.colorPitch + 4 * x), &word, 4);
      std::memcpy(memory.at(target.depthOffset + y * target.depthPitch + 2 * x), &depth, 2);
    }
  }
  DrawState state = baseState(target, pathTexture(memory, c, random));
  state.depth.testEnable = c.depthFunction != 0;
  state.depth.function = c.depthFunction;
  // Replaces the clamping that baseState turns on. It matters because vertex depths below run from
  // -0.2 to 1.2, so parts of many triangles leave the range 0 to 1.
  state.depth.clamp = c.depthClamp;
  state.blend.enable = c.blend != 0;
  // Source-alpha over for colour. The destination's alpha gets the factor zero, so colour and
  // alpha use different factors even in this common case.
  if (c.blend == 1) {
    state.blend.sourceColor = state.blend.sourceAlpha = GPU_SRC_ALPHA;
    state.blend.destinationColor = GPU_ONE_MINUS_SRC_ALPHA;
    state.blend.destinationAlpha = GPU_ZERO;
  } else if (c.blend == 2) {
    // Factors that read the destination's colour and alpha, with a different equation for colour
    // and for alpha, so that neither can stand in for the other. Reverse subtract takes the source
    // term from the destination term and can go below zero, which brings in the clamp of the
    // result.
    state.blend.sourceColor = GPU_DST_COLOR;
    state.blend.destinationColor = GPU_ONE_MINUS_SRC_COLOR;
    state.blend.sourceAlpha = GPU_ONE_MINUS_DST_ALPHA;
    state.blend.destinationAlpha = GPU_SRC_ALPHA;
    state.blend.equationColor = GPU_FUNC_REVERSE_SUBTRACT;
    state.blend.equationAlpha = GPU_MAX;
  }
  ListBuilder builder;
  uint32_t index = builder.addState(state);
  // Positions reach 30 pixels past each side of the target, so triangles get cut by its edges and
  // some miss it altogether.
  std::uniform_real_distribution<float> x(-30.0f, c.width + 30.0f), y(-30.0f, c.height + 30.0f);
  std::uniform_real_distribution<float> uv(c.uvLow, c.uvHigh), z(-0.2f, 1.2f);
  std::vector<Vertex> vertices;
  // For size 12 a corner lies within 6 pixels of the centre on each axis, so no triangle is wider
  // or higher than 12. For size 0 the range is empty but valid, and nothing is drawn from it.
  std::uniform_real_distribution<float> corner(-c.triangleSize / 2, c.triangleSize / 2);
  // Small triangles cover few pixels each, so many more are needed before they overlap and touch a
  // good number of block and tile borders.
  int triangles = c.triangleSize > 0 ? 600 : 40;
  for (int i = 0; i < triangles; ++i) {
    float cx = x(random), cy = y(random);
    for (int k = 0; k < 3; ++k) {
      float px = c.triangleSize > 0 ? cx + corner(random) : x(random);
      float py = c.triangleSize > 0 ? cy + corner(random) : y(random);
      // Each corner has its own depth, so the depth plane is tilted. Values in braces are
      // evaluated left to right, which keeps the order of the random draws fixed.
      vertices.push_back({px, py, z(random), 1, uv(random), uv(random)});
    }
  }
  builder.draw(index, REALITY_TRIANGLES, vertices);
  // Covers nearly the whole target at constant depth after the triangles, with edges between whole
  // pixel positions: for 150 x 90 it runs from (0.5, 0.25) to (149.5, 89.25).
  builder.quad(index, 0.5f, 0.25f, c.width - 0.5f, c.height - 0.75f, c.uvLow, c.uvLow, c.uvHigh, c.uvHigh, 0.5f);

  std::vector<uint8_t> start(memory.at(0), memory.at(0) + memory.size());
  referenceRender(builder.list, memory.view());
  std::vector<uint8_t> expected(memory.at(0), memory.at(0) + memory.size());
  // Puts back the starting colours and depths. Without this the second rendering would blend over,
  // and test against, what the reference has just drawn.
  std::copy(start.begin(), start.end(), memory.at(0));
  render(builder.list, memory, 2);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), memory.at(0)));
  // The comparison above spans all memory but would accept a stray write that both renderers make
  // alike; the canaries catch that one.
  EXPECT_TRUE(memory.canariesIntact());
}

// Quads up to four pixels wide are shaded two rows at a time: the two rows'
// lanes sit on different texel rows even where t does not change along x.
TEST(PathAgreementNarrow, NarrowQuadsOnMagnifiedTextures) {
  for (bool linear : {true, false}) {
    std::mt19937 random(linear ? 3 : 4);
    TestMemory memory(8u << 20);
    TestTarget target = makeTarget(memory, 150, 90);
    // Each texel has its own colour, so sampling a wrong row or column shows. The sum is at most
    // 31 x 7919 + 31 x 104729 = 3492088, which fits in 24 bits and leaves alpha at 255.
    realityTexture texture = makeTexture(memory, 32, 32, [](int x, int y) { return 0xff000000u | (x * 7919 + y * 104729); },
                                         linear);
    DrawState state = baseState(target, texture);
    ListBuilder builder;
    uint32_t index = builder.addState(state);
    std::uniform_real_distribution<float> x(-2.0f, 150.0f), y(-2.0f, 90.0f), width(0.6f, 4.0f), height(1.5f, 9.0f);
    std::uniform_real_distribution<float> uv(0.0f, 1.0f);
    for (int i = 0; i < 400; ++i) {
      float x0 = x(random), y0 = y(random), u0 = uv(random), v0 = uv(random);
      // Across a quad s moves 0.05 x 32 = 1.6 texels, while t moves 0.3 x 32 = 9.6 texels over at
      // most 9 pixels of height, so neighbouring pixel rows are more than one texel row apart.
      // Coordinates can pass 1 and then wrap.
      builder.quad(index, x0, y0, x0 + width(random), y0 + height(random), u0, v0, u0 + 0.05f, v0 + 0.3f);
    }
    std::vector<uint8_t> start(memory.at(0), memory.at(0) + memory.size());
    referenceRender(builder.list, memory.view());
    std::vector<uint8_t> expected(memory.at(0), memory.at(0) + memory.size());
    std::copy(start.begin(), start.end(), memory.at(0));
    render(builder.list, memory, 2);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), memory.at(0))) << (linear ? "linear" : "nearest");
  }
}

// Names become test names, so they must be unique and use only letters, digits and underscores.
// The coordinate ranges also probe float precision: near 1e4 neighbouring floats are 1/1024 apart,
// a sixteenth of a texel at width 64, while near 3e5 they are 1/32 apart, which is two whole
// texels.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathAgreement,
    testing::Values(
        PathCase{"framework_state", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"nearest_off_blend", 64, 32, 0, false, -1.5f, 2.5f, GPU_LEQUAL, true, 0, 150, 90},
        PathCase{"stride_not_power_of_two", 64, 64, 16, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"size_not_power_of_two", 48, 20, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"magnified_size_not_power_of_two", 48, 20, 8, true, -0.25f, 1.25f, GPU_LEQUAL, false, 1, 150, 90},
        PathCase{"magnified_power_of_two", 64, 64, 0, true, 0.5f, 1.5f, GPU_LESS, false, 0, 150, 90},
        PathCase{"strongly_magnified_across_the_edge", 64, 64, 0, true, 0.8f, 1.15f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"nearest_strongly_magnified", 48, 20, 0, false, 0.8f, 1.15f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"nearest_size_not_power_of_two", 5, 7, 4, false, -9.0f, 9.0f, 0, true, 1, 150, 90},
        PathCase{"huge_coordinates_clamped", 64, 64, 0, true, -3e5f, 3e5f, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"far_coordinates", 64, 64, 0, true, 1e4f, 1e4f + 3, GPU_LEQUAL, true, 1, 150, 90},
        PathCase{"depth_never", 32, 32, 0, true, 0, 1, GPU_NEVER, false, 1, 150, 90},
        PathCase{"depth_less", 32, 32, 0, true, 0, 1, GPU_LESS, false, 1, 150, 90},
        PathCase{"depth_equal", 32, 32, 0, true, 0, 1, GPU_EQUAL, true, 1, 150, 90},
        PathCase{"depth_lequal_not_clamped", 32, 32, 0, true, 0, 1, GPU_LEQUAL, false, 1, 150, 90},
        PathCase{"depth_greater", 32, 32, 0, true, 0, 1, GPU_GREATER, true, 1, 150, 90},
        PathCase{"depth_notequal", 32, 32, 0, true, 0, 1, GPU_NOTEQUAL, false, 2, 150, 90},
        PathCase{"depth_gequal", 32, 32, 0, true, 0, 1, GPU_GEQUAL, true, 0, 150, 90},
        PathCase{"depth_always", 32, 32, 0, true, 0, 1, GPU_ALWAYS, false, 1, 150, 90},
        PathCase{"depth_off_range_only", 32, 32, 0, true, 0, 1, 0, false, 1, 150, 90},
        PathCase{"depth_off_clamped", 32, 32, 0, false, 0, 1, 0, true, 2, 150, 90},
        PathCase{"general_blend", 64, 64, 0, true, -1, 2, GPU_LEQUAL, true, 2, 150, 90},
        PathCase{"region_ends_mid_block", 64, 64, 0, true, -1, 2, GPU_LEQUAL, true, 1, 133, 77},
        PathCase{"region_narrower_than_a_block", 64, 64, 0, true, -1, 2, GPU_LEQUAL, true, 1, 5, 70},
        PathCase{"tile_of_three_pixels", 16, 16, 0, false, -1, 2, GPU_ALWAYS, false, 2, 67, 66},
        PathCase{"small_triangles", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90, 12},
        PathCase{"triangles_up_to_four_blocks", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90, 40},
        PathCase{"small_triangles_region_mid_block", 64, 64, 0, false, -1, 2, GPU_LESS, false, 2, 133, 77, 24},
        PathCase{"tiny_triangles", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90, 3},
        PathCase{"tiny_triangles_depth_not_clamped", 32, 32, 0, true, 0, 1, GPU_GEQUAL, false, 2, 150, 90, 5},
        PathCase{"tiny_triangles_three_pixel_tile", 16, 16, 0, false, -1, 2, GPU_ALWAYS, false, 0, 67, 66, 4},
        // Mostly opaque texels under much overdraw: pixels shaded once by
        // their last fragment, and pixels whose last texel is see-through
        // over others drawn again in order.
        PathCase{"mostly_opaque_overdraw", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90, 0, 90},
        PathCase{"mostly_opaque_small_triangles", 64, 64, 0, true, -1.5f, 2.5f, GPU_LEQUAL, true, 1, 150, 90, 12, 95},
        PathCase{"mostly_opaque_tiny_triangles", 32, 32, 0, false, -1, 2, GPU_LESS, false, 1, 150, 90, 4, 90},
        PathCase{"half_opaque_blend_off", 48, 20, 0, false, -1, 2, GPU_LESS, true, 0, 150, 90, 30, 50},
        PathCase{"mostly_opaque_depth_off", 64, 64, 0, true, -1, 2, 0, true, 1, 150, 90, 40, 95},
        PathCase{"mostly_opaque_depth_greater", 64, 64, 0, true, -1, 2, GPU_GEQUAL, false, 1, 133, 77, 24, 90},
        PathCase{"mostly_opaque_general_blend", 64, 64, 0, true, -1, 2, GPU_LEQUAL, true, 2, 150, 90, 24, 90}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gpu
