// Hostile input: huge, far, degenerate and non-finite triangles, and render
// targets that do not fit in memory. Nothing may crash or write outside the
// buffers (canary bytes fence every allocation).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster_fixture.h"

namespace gpu {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kWidth = 67, kHeight = 45;

// One list of triangles and what it must leave in the target. The name doubles as the gtest
// parameter name, so it may hold only letters, digits and underscores.
struct Hostile {
  const char* name;
  std::vector<Vertex> triangles;
  // kEveryPixelOnce also catches cracks and double hits along the shared diagonal of the
  // two-triangle quads. With kAnything the pixels go unchecked and only the canaries decide.
  enum Expect { kNothing, kEveryPixelOnce, kAnything } expect;
};

// The defaults give a finite vertex at mid depth, so a case spells out only the value it makes
// hostile.
Vertex at(float x, float y, float z = 0.5f, float u = 0, float v = 0) { return {x, y, z, 1, u, v}; }

// The list is a function-local static, built on the first call. The suite instantiation below asks
// for its size during static initialisation, where a namespace-scope vector in another place could
// still be unbuilt.
const std::vector<Hostile>& hostileCases() {
  static const std::vector<Hostile> cases = {
      {"nan_position", {at(kNaN, 1), at(60, 1), at(1, 40)}, Hostile::kNothing},
      {"inf_position", {at(1, 1), at(kInf, 1), at(1, 40)}, Hostile::kNothing},
      {"minus_inf_position", {at(1, 1), at(60, -kInf), at(1, 40)}, Hostile::kNothing},
      {"nan_depth", {at(1, 1, kNaN), at(60, 1), at(1, 40)}, Hostile::kNothing},
      {"nan_texture_coordinate", {at(1, 1, 0.5f, kNaN), at(60, 1), at(1, 40)}, Hostile::kNothing},
      {"inf_texture_coordinate", {at(1, 1), at(60, 1, 0.5f, 0, kInf), at(1, 40)}, Hostile::kNothing},
      {"collinear", {at(1, 1), at(30, 20), at(59, 39)}, Hostile::kNothing},
      {"one_point", {at(5, 5), at(5, 5), at(5, 5)}, Hostile::kNothing},
      {"far_right", {at(1e5f, 1), at(2e5f, 1), at(1e5f, 40)}, Hostile::kNothing},
      {"far_above", {at(1, -1e9f), at(60, -1e9f), at(1, -2e9f)}, Hostile::kNothing},
      {"huge_covering_everything", {at(-1e7f, -1e7f), at(1e7f, -1e7f), at(0, 1e7f)}, Hostile::kEveryPixelOnce},
      {"float_max_covering_everything", {at(-3e38f, -3e38f), at(3e38f, -3e38f), at(0, 3e38f)},
       Hostile::kEveryPixelOnce},
      {"huge_quad_as_two_triangles",
       {at(-1e6f, -1e6f), at(1e6f, -1e6f), at(1e6f, 1e6f), at(-1e6f, -1e6f), at(1e6f, 1e6f), at(-1e6f, 1e6f)},
       Hostile::kEveryPixelOnce},
      {"guard_band_corners",
       {at(-16384, -16384), at(16384, -16384), at(16384, 16384), at(-16384, -16384), at(16384, 16384),
        at(-16384, 16384)},
       Hostile::kEveryPixelOnce},
      {"huge_depth_clamped", {at(-100, -100, 1e30f), at(500, -100, -1e30f), at(-100, 500, 1e30f)},
       Hostile::kAnything},
      {"huge_texture_coordinates",
       {at(-100, -100, 0.5f, 1e30f, -1e30f), at(500, -100, 0.5f, -1e30f, 1e30f), at(-100, 500, 0.5f, 3e38f, 0)},
       Hostile::kAnything},
      {"sliver_across_screen", {at(-5e5f, 10), at(5e5f, 10.001f), at(0, 10.002f)}, Hostile::kAnything},
      {"needle_out_of_band", {at(30, 20), at(1e8f, 21), at(1e8f, 22)}, Hostile::kAnything},
  };
  return cases;
}

// The parameter is an index into hostileCases(), not the case itself.
class HostileTriangles : public testing::TestWithParam<size_t> {};

TEST_P(HostileTriangles, StayInsideTheBuffers) {
  const Hostile& c = hostileCases()[GetParam()];
  // Memory, target and list are built anew for each thread count, so the draw counts of one run
  // can't add to those of the next.
  for (int threads : {1, 2}) {
    TestMemory memory(1u << 20);
    TestTarget target = makeTarget(memory, kWidth, kHeight);
    // The top byte of each texel is 1 and the low byte tells the texels apart. With additive
    // blending the top byte of a pixel then counts the draws that hit it: one hit reads 1, an
    // overlap of two reads 2.
    realityTexture texture = makeTexture(memory, 4, 4, [](int x, int y) { return 0x01000000u | (x + 4 * y); });
    DrawState state = baseState(target, texture);
    state.blend.enable = true;  // additive: counts how often each pixel is drawn
    // Both factors are one, so the result is source plus destination. This needs a target that
    // starts at zero, which the kNothing cases confirm.
    state.blend.sourceColor = state.blend.sourceAlpha = GPU_ONE;
    state.blend.destinationColor = state.blend.destinationAlpha = GPU_ONE;
    state.depth.testEnable = true;
    // The depth test is switched on but passes whatever the depth, so it can't hide a second hit
    // from the count.
    state.depth.function = GPU_ALWAYS;
    ListBuilder builder;
    builder.draw(builder.addState(state), REALITY_TRIANGLES, c.triangles);
    render(builder.list, memory, threads);
    // Checked before the pixels, since a failed ASSERT leaves the test and a write outside the
    // buffers matters more than a wrong count.
    ASSERT_TRUE(memory.canariesIntact()) << c.name;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint32_t drawn = target.color(memory, x, y) >> 24;
        if (c.expect == Hostile::kNothing) {
          ASSERT_EQ(drawn, 0u) << c.name << " " << x << "," << y;
        } else if (c.expect == Hostile::kEveryPixelOnce) {
          ASSERT_EQ(drawn, 1u) << c.name << " " << x << "," << y;
        }
      }
    }
  }
}

// The range is half open, 0 up to the number of cases, so a case added to the list is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, HostileTriangles, testing::Range<size_t>(0, hostileCases().size()),
                         [](const auto& info) { return std::string(hostileCases()[info.param].name); });

// Big triangles, inside the guard band and far beyond it: pixel centres
// clearly inside or outside the exact triangle (more than 1/100 pixel from
// every edge) are covered as the exact triangle says.
struct BigCase {
  const char* name;
  float x[3], y[3];  // the exact triangle is the one these floats describe
};

class BigTriangles : public testing::TestWithParam<BigCase> {};

TEST_P(BigTriangles, CoverAsTheExactTriangle) {
  const BigCase& c = GetParam();
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, kWidth, kHeight);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0xffffffffu; });
  ListBuilder builder;
  builder.draw(builder.addState(baseState(target, texture)), REALITY_TRIANGLES,
               {at(c.x[0], c.y[0]), at(c.x[1], c.y[1]), at(c.x[2], c.y[2])});
  render(builder.list, memory);
  // Widening a float to double is exact, so these are the very corners the renderer was given and
  // not rounded copies.
  double x[3] = {c.x[0], c.x[1], c.x[2]}, y[3] = {c.y[0], c.y[1], c.y[2]};
  // Twice the signed area; only its sign is used, to tell the winding. Corners (0,0), (4,0), (0,4)
  // give 4 * 4 - 0 * 0 = 16, and swapping the last two gives -16.
  double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  int checked = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      double px = column + 0.5, py = row + 0.5, nearest = 1e300;
      bool inside = true;
      for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        double ex = x[j] - x[i], ey = y[j] - y[i];
        // The cross product over the edge length is the signed distance to the edge's line, and
        // the winding sign makes inside positive for both windings. For the edge (0,0) to (4,0) of
        // a triangle with area 16, the point (1,1) gives (4 * 1 - 0 * 1) / 4 = 1.
        double distance = (ex * (py - y[i]) - ey * (px - x[i])) / std::hypot(ex, ey) * (area > 0 ? 1 : -1);
        inside = inside && distance > 0;
        // The distance is to the endless line through the edge, so a pixel near an edge's
        // extension outside the triangle is left out as well.
        nearest = std::min(nearest, std::fabs(distance));
      }
      // So close to an edge, the renderer's rounding of the corners may decide either way, so
      // neither answer is demanded.
      if (nearest < 0.01) continue;
      ++checked;
      ASSERT_EQ(target.color(memory, column, row), inside ? 0xffffffffu : 0u) << column << "," << row;
    }
  }
  // Keeps the test from passing by skipping: of the 67 * 45 = 3015 pixels more than 1507 must
  // really have been compared.
  EXPECT_GT(checked, kWidth * kHeight / 2);
}

// The two inside cases keep every coordinate below 16384, the corner value of guard_band_corners
// above. The others reach from 1e7 to 9e8, where a float can't hold fractions of a pixel any more,
// next to corners that can.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigTriangles,
    testing::Values(BigCase{"inside_band", {-16000.3f, 16000.7f, 30.1f}, {10.2f, 20.6f, 15000.9f}},
                    BigCase{"inside_band_steep", {33.3f, 35.7f, -9000.1f}, {-16000.1f, 16000.2f, 1.3f}},
                    BigCase{"beyond_band", {-1e6f, 1e6f, 31.7f}, {10.3f, 30.9f, 1e7f}},
                    BigCase{"beyond_band_steep", {20.13f, 40.77f, -3e6f}, {-2e7f, 2e7f, 22.2f}},
                    BigCase{"beyond_band_all_sides", {-5e8f, 7e8f, 10.5f}, {-3e8f, 20.25f, 9e8f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The function changes a single field of a state that is otherwise good, so a failure points at
// that field. It is a plain function pointer, so the lambdas in the table can't capture and get
// the memory size as an argument.
struct BadTarget {
  const char* name;
  void (*spoil)(DrawState& state, size_t memorySize);
};

class TargetOutsideMemory : public testing::TestWithParam<BadTarget> {};

// Compares the whole memory byte by byte, so a stray write shows up in the colour, depth or
// texture bytes alike, not only at the canaries.
TEST_P(TargetOutsideMemory, DrawsAndClearsWriteNothing) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, kWidth, kHeight);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0xffffffffu; });
  DrawState state = baseState(target, texture);
  state.depth.testEnable = true;
  state.depth.function = GPU_ALWAYS;
  // Not zero, so a clear that did reach memory would leave a trace.
  state.clearColor = 0x12345678u;
  // Spoiled before the state is added, so the clear and the quad both run with the bad field.
  GetParam().spoil(state, memory.size());
  ListBuilder builder;
  uint32_t index = builder.addState(state);
  builder.clear(index, 0xf3);
  builder.quad(index, -10, -10, 100, 100);
  // Taken after the texture is filled and before rendering, so rendering alone can cause a
  // difference.
  std::vector<uint8_t> before(memory.at(0), memory.at(0) + memory.size());
  render(builder.list, memory);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), memory.at(0)));
}

// Each limit is missed by little or in one way only. The short pitches are 4 * 67 - 4 = 264 bytes
// where a colour row needs 268, and 132 where a depth row needs 134. With a pitch of an eighth of
// the memory, row 8 of 45 already starts at the end. Offset 0xfffffff0 lies 16 bytes below 2^32,
// so a 32-bit sum would wrap to a small, valid-looking offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetOutsideMemory,
    testing::Values(
        BadTarget{"colour_past_end", [](DrawState& s, size_t size) { s.target.colorOffset = uint32_t(size - 100); }},
        BadTarget{"colour_rows_past_end", [](DrawState& s, size_t size) { s.target.colorPitch = uint32_t(size / 8); }},
        BadTarget{"colour_pitch_short", [](DrawState& s, size_t) { s.target.colorPitch = 4 * kWidth - 4; }},
        BadTarget{"depth_past_end", [](DrawState& s, size_t size) { s.target.depthOffset = uint32_t(size - 2); }},
        BadTarget{"depth_pitch_short", [](DrawState& s, size_t) { s.target.depthPitch = 2 * kWidth - 2; }},
        BadTarget{"offset_wraps_32_bits", [](DrawState& s, size_t) { s.target.colorOffset = 0xfffffff0u; }},
        BadTarget{"zero_width", [](DrawState& s, size_t) { s.target.width = 0; }},
        BadTarget{"zero_viewport", [](DrawState& s, size_t) { s.viewport.height = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Robustness, InconsistentCommandsAreSkipped) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, kWidth, kHeight);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0xffffffffu; });
  ListBuilder builder;
  uint32_t index = builder.addState(baseState(target, texture));
  builder.quad(index, 0, 0, 10, 10);
  // The four vertices of the quad do exist, yet the command must draw nothing at all instead of
  // the part that fits.
  builder.list.commands.back().vertexCount = 400;                          // vertices past the list's end
  builder.list.commands.push_back({Command::Kind::Draw, 99, REALITY_TRIANGLES, 0, 3});  // unknown state
  builder.list.commands.push_back({Command::Kind::Draw, index, 7, 0, 4});             // unknown primitive
  // A clear with an unknown state: the index has to be checked for clears as well as for draws.
  builder.list.commands.push_back({Command::Kind::Clear, 42, 0xf3, 0, 0});
  builder.draw(index, REALITY_QUADS, {at(0, 0), at(9, 0), at(9, 9)});  // incomplete quad
  render(builder.list, memory);
  // The texture is white, so any command that slipped through would leave a pixel that isn't zero.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(target.color(memory, x, y), 0u);
  }
  EXPECT_TRUE(memory.canariesIntact());
}

// Five vertices make one triangle and leave two over; the complete one must still be drawn.
TEST(Robustness, TrailingIncompletePrimitiveIsIgnored) {
  TestMemory memory(1u << 20);
  TestTarget target = makeTarget(memory, 8, 8);
  realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0xffffffffu; });
  ListBuilder builder;
  builder.draw(builder.addState(baseState(target, texture)), REALITY_TRIANGLES,
               {at(0, 0), at(4, 0), at(0, 4), at(8, 8), at(4, 8)});
  render(builder.list, memory);
  // The centre (0.5, 0.5) lies inside the first triangle, whose long edge is x + y = 4.
  EXPECT_EQ(target.color(memory, 0, 0), 0xffffffffu);
  // The centre (6.5, 7.5) would be covered if the two spare vertices were joined with an earlier
  // one, such as (0, 4).
  EXPECT_EQ(target.color(memory, 6, 7), 0u);
}

}  // namespace
}  // namespace gpu
