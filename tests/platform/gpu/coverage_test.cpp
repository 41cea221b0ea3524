// Which pixels a triangle covers: pixel centres, the top-left fill rule, and
// meshes whose shared edges must be drawn exactly once.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster_fixture.h"

namespace gpu {
namespace {

// Each covered pixel adds 1 to every channel: ONE/ONE additive blending of
// a one-texel texture holding 0x01010101.
struct CountingScene {
  // Must stay declared before target: members are initialised in declaration order, and makeTarget
  // allocates from this memory.
  TestMemory memory;
  TestTarget target;
  ListBuilder builder;
  // Index of the additive state in the builder's list, to be passed to each draw.
  uint32_t state = 0;

  CountingScene(int width, int height) : target(makeTarget(memory, width, height)) {
    realityTexture texture = makeTexture(memory, 1, 1, [](int, int) { return 0x01010101u; }, false);
    DrawState draw = baseState(target, texture);
    draw.blend.enable = true;
    draw.blend.sourceColor = draw.blend.sourceAlpha = GPU_ONE;
    draw.blend.destinationColor = draw.blend.destinationAlpha = GPU_ONE;
    state = builder.addState(draw);
  }

  // Times pixel (x, y) was drawn.
  int count(int x, int y) { return static_cast<int>(target.color(memory, x, y) & 0xff); }
};

struct RectCase {
  const char* name;
  float x0, y0, x1, y1;
  int px0, py0, px1, py1;  // expected covered pixels, half open
};

class KnownQuad : public testing::TestWithParam<RectCase> {};

TEST_P(KnownQuad, CoversPixelsWhoseCentresLieInside) {
  const RectCase& c = GetParam();
  CountingScene scene(16, 12);
  scene.builder.quad(scene.state, c.x0, c.y0, c.x1, c.y1);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      // For edges_on_centres, x runs from 1.5 to 4.5: the centre of pixel 1 lies on the left edge
      // and counts, that of pixel 4 lies on the right edge and does not, which leaves 1 to 3. An
      // empty range such as 0, 0, 0, 0 expects no pixel at all.
      bool inside = x >= c.px0 && x < c.px1 && y >= c.py0 && y < c.py1;
      EXPECT_EQ(scene.count(x, y), inside ? 1 : 0) << "pixel " << x << "," << y;
    }
  }
}

// Edges through pixel centres: left and top edges include them, right and
// bottom edges do not.
INSTANTIATE_TEST_SUITE_P(Rules, KnownQuad,
                         testing::Values(RectCase{"between_centres", 2.25f, 1.25f, 6.5f, 4.75f, 2, 1, 6, 5},
                                         RectCase{"edges_on_centres", 1.5f, 1.5f, 4.5f, 3.5f, 1, 1, 4, 3},
                                         RectCase{"pixel_aligned", 0, 0, 3, 2, 0, 0, 3, 2},
                                         RectCase{"too_thin_for_a_centre", 3.6f, 2, 4.4f, 5, 0, 0, 0, 0},
                                         RectCase{"one_centre", 3.4f, 2.4f, 3.6f, 2.6f, 3, 2, 4, 3},
                                         RectCase{"sub_pixel_snap", 2.499f, 0, 3.5f, 1, 2, 0, 3, 1},
                                         RectCase{"reaches_past_target", -5, -5, 40, 30, 0, 0, 16, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Coverage, ViewportTransformPlacesPixelRowsTopDown) {
  CountingScene scene(16, 12);
  // Copies the state the constructor added, so blending stays additive and count still works; the
  // changed copy is added as a second state.
  DrawState state = scene.builder.list.states[0];
  state.viewport.scale[0] = 2;
  // A negative scale turns y over: the quad's top at 2 lands on row 8 and its bottom at 6 on row
  // 4.
  state.viewport.scale[1] = -1;
  state.viewport.offset[0] = 1;
  state.viewport.offset[1] = 10;
  uint32_t index = scene.builder.addState(state);
  // x: 1 + 2 * [1, 3] = [3, 7]; y: 10 - [2, 6] = [4, 8].
  scene.builder.quad(index, 1, 2, 3, 6);
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(scene.count(x, y), (x >= 3 && x < 7 && y >= 4 && y < 8) ? 1 : 0);
  }
}

TEST(Coverage, BothWindingsAreDrawn) {
  CountingScene scene(8, 8);
  // The two triangles wind in opposite directions and share the diagonal from (8, 0) to (0, 8).
  // That diagonal runs through pixel centres such as (0.5, 7.5), so the fill rule must give each
  // of them to exactly one triangle.
  scene.builder.draw(scene.state, REALITY_TRIANGLES, {{0, 0, 0, 1, 0, 0}, {8, 0, 0, 1, 0, 0}, {0, 8, 0, 1, 0, 0}});
  scene.builder.draw(scene.state, REALITY_TRIANGLES, {{8, 0, 0, 1, 0, 0}, {0, 8, 0, 1, 0, 0}, {8, 8, 0, 1, 0, 0}});
  render(scene.builder.list, scene.memory);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(scene.count(x, y), 1) << x << "," << y;
  }
}

// ---- Meshes with shared edges ------------------------------------------------

struct MeshCase {
  const char* name;
  int kind;  // 0: grid of quads split into triangles, 1: fan around a centre
  float originX, originY, size;  // grid: cell size; fan: radius
  int count;                      // grid: cells per side; fan: triangles
};

// Lists two triangles per cell, six vertices each time, for count by count cells. Neighbouring
// cells compute a common corner from the same indices, so shared edges have identical end points.
std::vector<Vertex> gridTriangles(const MeshCase& c, bool flipDiagonal) {
  std::vector<Vertex> out;
  auto at = [&](int i, int j) {
    // Each column sits 0.37 pixels lower than the one before, so the edges along a row slope
    // instead of following pixel rows.
    return Vertex{c.originX + i * c.size, c.originY + j * c.size + 0.37f * i, 0, 1, 0, 0};
  };
  for (int j = 0; j < c.count; ++j) {
    for (int i = 0; i < c.count; ++i) {
      Vertex a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
      // Diagonals alternate like a chessboard, and flipDiagonal swaps the two kinds. Without it
      // cell (0, 0) is split from a to d and cell (1, 0) from b to e; with it the other way round.
      bool flip = flipDiagonal != ((i + j) % 2 == 1);
      if (flip) {
        out.insert(out.end(), {a, b, e, b, d, e});
      } else {
        out.insert(out.end(), {a, b, d, a, d, e});
      }
    }
  }
  return out;
}

// Lists one triangle per step around the centre. Neighbours share a spoke, and all of them meet in
// the centre vertex, where a wrong fill rule would soon draw a pixel twice or not at all.
std::vector<Vertex> fanTriangles(const MeshCase& c) {
  std::vector<Vertex> out;
  auto rim = [&](int k) {
    // The extra 0.1 radians turns the fan so that its first spoke is not horizontal.
    double angle = 6.283185307179586 * k / c.count + 0.1;
    return Vertex{float(c.originX + c.size * std::cos(angle)), float(c.originY + c.size * std::sin(angle)), 0, 1, 0,
                  0};
  };
  Vertex centre{c.originX, c.originY, 0, 1, 0, 0};
  for (int k = 0; k < c.count; ++k) {
    // Alternate windings: both are drawn the same.
    if (k % 2) {
      out.insert(out.end(), {centre, rim(k), rim(k + 1)});
    } else {
      out.insert(out.end(), {rim(k + 1), rim(k), centre});
    }
  }
  return out;
}

// Signed distance-like test: > 0 strictly inside the polygon of the mesh's
// outline by more than `margin` pixels.
bool insideOutline(const std::vector<Vertex>& outline, double x, double y, double margin) {
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& p = outline[i];
    const Vertex& q = outline[(i + 1) % n];
    double ex = q.x - p.x, ey = q.y - p.y;
    // Divided by the edge length below, this is the signed distance from the edge, positive on the
    // inner side. It holds for a convex outline listed in the direction both callers use: right
    // along the top, then down, with y growing downwards.
    double cross = ex * (y - p.y) - ey * (x - p.x);
    // A negative margin also accepts points slightly outside the outline.
    if (cross / std::sqrt(ex * ex + ey * ey) < margin) return false;
  }
  return true;
}

class SharedEdges : public testing::TestWithParam<MeshCase> {};

TEST_P(SharedEdges, EveryPixelIsDrawnOnce) {
  const MeshCase& c = GetParam();
  // Large enough to hold every mesh in the cases below, so no outline is cut off by the target.
  CountingScene scene(160, 120);
  std::vector<Vertex> outline;
  if (c.kind == 0) {
    scene.builder.draw(scene.state, REALITY_TRIANGLES, gridTriangles(c, false));
    scene.builder.draw(scene.state, REALITY_TRIANGLES, gridTriangles(c, true));  // a second layer, other diagonals
    auto corner = [&](int i, int j) {
      // Repeats the corner formula of gridTriangles, slope included; the two must change together
      // or the outline no longer fits the mesh.
      return Vertex{c.originX + i * c.size, c.originY + j * c.size + 0.37f * i, 0, 1, 0, 0};
    };
    outline = {corner(0, 0), corner(c.count, 0), corner(c.count, c.count), corner(0, c.count)};
  } else {
    std::vector<Vertex> fan = fanTriangles(c);
    scene.builder.draw(scene.state, REALITY_TRIANGLES, fan);
    for (int k = 0; k < c.count; ++k) {
      // The same angle as in fanTriangles, so the outline passes through the rim vertices.
      double angle = 6.283185307179586 * k / c.count + 0.1;
      outline.push_back(
          {float(c.originX + c.size * std::cos(angle)), float(c.originY + c.size * std::sin(angle)), 0, 1, 0, 0});
    }
  }
  // The grid is drawn twice, once with each set of diagonals, so its pixels should count 2; the
  // fan's should count 1.
  int layers = c.kind == 0 ? 2 : 1;
  render(scene.builder.list, scene.memory);
  int seams = 0, doubles = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      int n = scene.count(x, y);
      // Holds for every pixel, even on the outline: one layer may never add more than 1.
      if (n > layers) ++doubles;
      // Pixels clearly inside the outline must be drawn once per layer;
      // pixels clearly outside never.
      if (insideOutline(outline, x + 0.5, y + 0.5, 0.01) && n != layers) ++seams;
      // Centres within 0.01 pixels of the outline are left out of both the inside and the outside
      // check, since rounding of the vertices can put them on either side.
      if (!insideOutline(outline, x + 0.5, y + 0.5, -0.01) && n != 0) ++doubles;
    }
  }
  EXPECT_EQ(seams, 0);
  EXPECT_EQ(doubles, 0);
}

INSTANTIATE_TEST_SUITE_P(Meshes, SharedEdges,
                         testing::Values(MeshCase{"grid_on_pixels", 0, 8, 8, 8, 12},
                                         MeshCase{"grid_subpixel", 0, 3.3f, 5.7f, 7.13f, 13},
                                         MeshCase{"grid_fine", 0, 10.1f, 2.9f, 1.37f, 60},
                                         MeshCase{"grid_tile_crossing", 0, 50.6f, 40.2f, 9.9f, 7},
                                         MeshCase{"fan_8", 1, 80.3f, 60.7f, 50, 8},
                                         MeshCase{"fan_37", 1, 64.0f, 64.0f, 55.5f, 37},
                                         MeshCase{"fan_200_subpixel", 1, 79.61f, 59.13f, 58.3f, 200},
                                         MeshCase{"fan_small", 1, 10.5f, 10.5f, 6, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gpu
