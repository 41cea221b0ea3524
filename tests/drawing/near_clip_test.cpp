// Primitives that cross the near plane: what the mesh drawers send for the
// part in front of it, and that a ground running under the camera has no
// hole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/glhProjectf.h"
#include "generic/texture.h"
#include "png_fixture.h"
#include "trace_filter.h"

namespace {

using fixture::SentPrimitives;
using fixture::SentVertex;
using fixture::sentPrimitives;

// A point of the mesh as it should arrive: an object position and texture
// coordinate, and whether it is a corner of the mesh (sent with exactly
// glhProjectf's values) or a cut on the near plane (depth 0, position and
// texture coordinate interpolated along the edge).
struct Expected {
  float x, y, z, u, v;
  bool cut;
};

class NearClip : public fixture::DeviceTest {
 protected:
  // A camera at the origin looking down -z, 90 degrees, aspect 1, range 1 to
  // 100: the near plane is z = -1.
  void lookDownZ() {
    set3dcamera(0, 0, 0, 0, 0, 0, 90, 1, 1, 100);
    take();
  }

  void expectSent(const std::vector<SentVertex>& sent, const std::vector<Expected>& expected,
                  const std::string& name) {
    ASSERT_EQ(sent.size(), expected.size()) << name;
    int32_t viewport[4] = {0, 0, int32_t(screenw), int32_t(screenh)};
    for (size_t i = 0; i < expected.size(); ++i) {
      const Expected& e = expected[i];
      const SentVertex& s = sent[i];
      float window[3];
      ASSERT_EQ(glhProjectf(e.x, e.y, e.z, cammodelviewmatrix, camprojectionmatrix, viewport, window), 1);
      const std::string where = name + ", vertex " + std::to_string(i);
      EXPECT_EQ(s.w, 1.0) << where;
      if (!e.cut) {
        EXPECT_EQ(s.x, window[0]) << where;
        EXPECT_EQ(s.y, window[1]) << where;
        EXPECT_EQ(s.z, window[2]) << where;
        EXPECT_EQ(s.u, e.u) << where;
        EXPECT_EQ(s.v, e.v) << where;
        continue;
      }
      EXPECT_NEAR(s.x, window[0], 1e-3) << where;
      EXPECT_NEAR(s.y, window[1], 1e-3) << where;
      EXPECT_GE(s.z, 0.0) << where;
      EXPECT_LT(s.z, 1e-6) << where;
      EXPECT_NEAR(s.u, e.u, 1e-6) << where;
      EXPECT_NEAR(s.v, e.v, 1e-6) << where;
    }
  }
};

// Corner 0 one unit behind the camera, the others three units in front:
// edges from it meet the near plane half way.
float kCrossing[12] = {-1, -1, 1, 1, -1, -3, 1, 1, -3, -1, 1, -3};
float kCrossingCoords[8] = {0, 0, 1, 0, 1, 1, 0, 1};

TEST_F(NearClip, TriangleWithOneCornerBehindBecomesTwoTriangles) {
  lookDownZ();
  draw3dtrianglemesh(3, kCrossing, kCrossingCoords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 5);
  // The cut polygon in the triangle's winding: cut of edge 0-1, corners 1
  // and 2, cut of edge 2-0, sent as a fan.
  const Expected cut01{0, -1, -1, 0.5f, 0, true}, cut20{0, 0, -1, 0.5f, 0.5f, true};
  const Expected corner1{1, -1, -3, 1, 0, false}, corner2{1, 1, -3, 1, 1, false};
  expectSent(sent[0].vertices, {cut01, corner1, corner2, cut01, corner2, cut20}, "triangle");
}

TEST_F(NearClip, TriangleWithTwoCornersBehindBecomesOneTriangle) {
  lookDownZ();
  float verts[9] = {-1, -1, -3, 1, -1, 1, 1, 1, 1};
  float coords[6] = {0, 0, 1, 0, 1, 1};
  draw3dtrianglemesh(3, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  const Expected corner0{-1, -1, -3, 0, 0, false};
  const Expected cut01{0, -1, -1, 0.5f, 0, true}, cut20{0, 0, -1, 0.5f, 0.5f, true};
  expectSent(sent[0].vertices, {corner0, cut01, cut20}, "triangle");
}

TEST_F(NearClip, QuadIsCutAsTheTwoTrianglesTheGpuSplitsItInto) {
  lookDownZ();
  draw3dquadmesh(4, kCrossing, kCrossingCoords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 8);
  // Halves 0-1-2 and 0-2-3, each cut to four corners and sent as a quad.
  const Expected cut01{0, -1, -1, 0.5f, 0, true}, cut20{0, 0, -1, 0.5f, 0.5f, true};
  const Expected cut30{-1, 0, -1, 0, 0.5f, true};
  const Expected corner1{1, -1, -3, 1, 0, false}, corner2{1, 1, -3, 1, 1, false}, corner3{-1, 1, -3, 0, 1, false};
  expectSent(sent[0].vertices, {cut01, corner1, corner2, cut20, cut20, corner2, corner3, cut30}, "quad");
}

TEST_F(NearClip, AThreeCorneredPartOfAQuadRepeatsItsLastCorner) {
  lookDownZ();
  // Corners 0 and 1 behind the camera: half 0-1-2 keeps only corner 2.
  float verts[12] = {-1, -1, 1, 1, -1, 1, 1, 1, -3, -1, 1, -3};
  draw3dquadmesh(4, verts, kCrossingCoords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  const Expected cut12{1, 0, -1, 1, 0.5f, true}, cut20{0, 0, -1, 0.5f, 0.5f, true};
  const Expected cut30{-1, 0, -1, 0, 0.5f, true};
  const Expected corner2{1, 1, -3, 1, 1, false}, corner3{-1, 1, -3, 0, 1, false};
  expectSent(sent[0].vertices, {cut12, corner2, cut20, cut20, cut20, corner2, corner3, cut30}, "quad");
}

TEST_F(NearClip, FacingIsTestedOnThePartInFront) {
  lookDownZ();
  struct Case {
    const char* name;
    float verts[9];
    size_t sent;
  };
  const Case cases[] = {
      {"counter-clockwise", {-1, -1, 1, 1, -1, -3, 1, 1, -3}, 6},
      {"clockwise", {-1, -1, 1, 1, 1, -3, 1, -1, -3}, 0},
      // Projected as they stand, the corners of this one wind the other
      // way: the corner behind the camera lands mirrored through the centre.
      {"counter-clockwise, the corner behind far off to the side", {-30, 0, 1, 1, -1, -3, 1, 1, -3}, 6},
  };
  for (const Case& c : cases) {
    float verts[9];
    for (int i = 0; i < 9; ++i) verts[i] = c.verts[i];
    draw3dtrianglemesh(3, verts, kCrossingCoords, nullptr, nullptr);
    const std::vector<SentPrimitives> sent = sentPrimitives(take());
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].vertices.size(), c.sent) << c.name;
  }
  // Quads show from both sides, cut or not.
  float reversed[12] = {-1, -1, 1, -1, 1, -3, 1, 1, -3, 1, -1, -3};
  draw3dquadmesh(4, reversed, kCrossingCoords, nullptr, nullptr);
  EXPECT_EQ(sentPrimitives(take())[0].vertices.size(), 8u);
}

TEST_F(NearClip, PrimitivesInFrontAroundACutOneAreSentAsBefore) {
  lookDownZ();
  float verts[27] = {-1, -1, -5, 1, -1, -5, 1, 1, -5,  //
                     -1, -1, 1,  1, -1, -3, 1, 1, -3,  //
                     -2, -2, -8, 2, -2, -8, 2, 2, -8};
  float coords[18] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0, 1, 0, 1, 1, 0.7f, 0.8f, 0.9f, 0.15f, 0.25f, 0.35f};
  draw3dtrianglemesh(9, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<SentVertex>& all = sent[0].vertices;
  ASSERT_EQ(all.size(), 12u);
  std::vector<Expected> first, last;
  for (int i = 0; i < 3; ++i) {
    first.push_back({verts[3 * i], verts[3 * i + 1], verts[3 * i + 2], coords[2 * i], coords[2 * i + 1], false});
    last.push_back({verts[18 + 3 * i], verts[19 + 3 * i], verts[20 + 3 * i], coords[12 + 2 * i], coords[13 + 2 * i],
                    false});
  }
  expectSent(std::vector<SentVertex>(all.begin(), all.begin() + 3), first, "first triangle");
  expectSent(std::vector<SentVertex>(all.begin() + 9, all.end()), last, "last triangle");
}

TEST_F(NearClip, NeighboursCutTheirSharedEdgeAtTheSamePoint) {
  lookDownZ();
  // Two triangles sharing the edge from (0, -1, 1) behind the camera to
  // (0.3, 1, -7) in front, listed in opposite directions.
  float verts[18] = {0, -1, 1, 0.3f, 1, -7, -2, 0.5f, -4,  //
                     0.3f, 1, -7, 0, -1, 1, 2, 0.2f, -5};
  float coords[12] = {0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0};
  draw3dtrianglemesh(6, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  // The shared edge runs from uv (0, 0) to (1, 1); the other cuts and the
  // corners sent lie off that line or off the near plane.
  std::vector<SentVertex> cuts;
  for (const SentVertex& v : sent[0].vertices) {
    if (v.z < 1e-6 && std::abs(v.u - v.v) < 1e-6) cuts.push_back(v);
  }
  // The first triangle's fan uses its cut twice, the second's once.
  ASSERT_EQ(cuts.size(), 3u);
  for (const SentVertex& v : cuts) {
    EXPECT_EQ(v.x, cuts[0].x);
    EXPECT_EQ(v.y, cuts[0].y);
    EXPECT_EQ(v.z, cuts[0].z);
    EXPECT_EQ(v.u, cuts[0].u);
  }
}

class NearClipPixels : public NearClip {
 protected:
  void bindWhite() {
    const std::vector<uint8_t> png = fixture::encodeRgba(2, 2, std::vector<uint32_t>(4, 0xffffffff));
    usetexture(loadPng(png.data(), png.size()));
  }
};

TEST_F(NearClipPixels, GroundRunningUnderTheCameraHasNoHole) {
  struct Case {
    const char* name;
    bool quads;
  };
  for (const Case c : {Case{"triangles", false}, Case{"quads", true}}) {
    newFrame();
    bindWhite();
    // Level, two units above a ground from 20 units behind to 80 ahead, with
    // Maskopol's view (50 degrees, near plane 0.1): every primitive of the
    // ground crosses the near plane. The lowest row sees the ground 4.3
    // units ahead, row 400 at 39, the far edge lies at row 379.
    set3dcamera(0, 2, 0, 0, 0, 0, 50, screena, 0.1f, 10000);
    float triangles[18] = {-60, 0, 20, 60, 0, 20, 60, 0, -80, -60, 0, 20, 60, 0, -80, -60, 0, -80};
    float quad[12] = {-60, 0, 20, 60, 0, 20, 60, 0, -80, -60, 0, -80};
    float coords[12] = {};
    if (c.quads) {
      draw3dquadmesh(4, quad, coords, nullptr, nullptr);
    } else {
      draw3dtrianglemesh(6, triangles, coords, nullptr, nullptr);
    }
    finish();
    // The ground shows from a little below the horizon to the bottom row.
    int holes = 0;
    for (int y = 400; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) holes += (pixel(x, y) & 0xffffff) != 0xffffffu;
    }
    EXPECT_EQ(holes, 0) << c.name;
    EXPECT_EQ(pixel(640, 300) & 0xffffff, 0u) << c.name << ": above the horizon";
  }
}

}  // namespace
