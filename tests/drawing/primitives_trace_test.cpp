// What the 2-D camera and the primitive drawers send to the GPU.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/host.h"
#include "device_fixture.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/glhProjectf.h"
#include "trace_filter.h"

namespace {

using fixture::SentPrimitives;
using fixture::sentPrimitives;

// One (u, v) pair per corner, in the order the drawer sends them. Left differs from right and top
// from bottom, so a mirrored or shifted corner order shows up as a wrong coordinate.
float kQuadCoords[8] = {0.1f, 0.9f, 0.6f, 0.9f, 0.6f, 0.2f, 0.1f, 0.2f};

class Primitives : public fixture::DeviceTest {
 protected:
  // A camera at the origin looking down -z, 90 degrees, aspect 1, range 1 to 100.
  void lookDownZ() {
    // The take() throws away what the camera set-up recorded, so the test's next take() holds only
    // the mesh calls.
    set3dcamera(0, 0, 0, 0, 0, 0, 90, 1, 1, 100);
    take();
  }

  // The window position the drawers should send for a vertex.
  std::vector<double> expectedWindow(float x, float y, float z) {
    // Uses the matrices and screen size that the last camera call left in globals, so lookDownZ()
    // has to run first. The tests compare the result exactly: a drawer has to match glhProjectf to
    // the last bit. The w is 1 because the perspective division has already been done.
    int32_t viewport[4] = {0, 0, int32_t(screenw), int32_t(screenh)};
    float window[3];
    EXPECT_EQ(glhProjectf(x, y, z, cammodelviewmatrix, camprojectionmatrix, viewport, window), 1);
    return {window[0], window[1], window[2], 1.0};
  }
};

std::vector<double> position(const fixture::SentVertex& v) { return {v.x, v.y, v.z, v.w}; }

TEST_F(Primitives, TwoDimensionalCameraMapsTheVirtualRectangle) {
  struct Case {
    const char* name;
    uint16_t width, height;
    float top, bottom, left, right;
    std::vector<double> scale, offset;
  };
  // The expected scale is width / (right - left) and height / (bottom - top), and the offset is
  // minus left or top times that scale. With y up, 720 / (0 - 720) = -1 and -720 * -1 = 720; with
  // the centred origin, 425 * 1080 / 850 = 540.
  const Case cases[] = {
      {"900 high, 720p", 1280, 720, 0, 900, 0, 1600, {0.8, 0.8, 1, 0}, {0, 0, 0, 0}},
      {"y up, pixels", 1280, 720, 720, 0, 0, 1280, {1, -1, 1, 0}, {0, 720, 0, 0}},
      {"centred origin", 1920, 1080, -425, 425, -425 * 16.0f / 9, 425 * 16.0f / 9,
       {1920 / (850 * 16.0 / 9), 1080 / 850.0, 1, 0}, {960, 540, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case needs its own video mode, because the camera takes the pixel size from the mode
    // and not from its arguments.
    bringUp(c.width, c.height);
    set2dcamera(c.top, c.bottom, c.left, c.right);
    const auto calls = take();
    ASSERT_EQ(calls.size(), 3u) << c.name;
    EXPECT_EQ(calls[0].name, "realityBlendEnable");
    EXPECT_EQ(calls[0].args, (std::vector<double>{1}));
    EXPECT_EQ(calls[1].name, "realityViewportScale");
    EXPECT_EQ(calls[2].name, "realityViewportTranslate");
    for (int i = 0; i < 4; ++i) {
      // Offsets are pixel values up to 960, where float rounding is coarser than for scales near
      // 1, hence the wider tolerance.
      EXPECT_NEAR(calls[1].args[i], c.scale[i], 1e-5) << c.name << " scale " << i;
      EXPECT_NEAR(calls[2].args[i], c.offset[i], 1e-3) << c.name << " offset " << i;
    }
    EXPECT_EQ(screenw, c.width);
    EXPECT_EQ(screenh, c.height);
    EXPECT_FLOAT_EQ(screena, float(c.width) / c.height);
  }
}

TEST_F(Primitives, TwoDimensionalCameraReadsTheVideoMode) {
  // Deliberately wrong values: the test passes only if set2dcamera overwrites all of them before
  // using them.
  screenw = 1, screenh = 1, screena = 1;
  set2dcamera(0, 900, 0, 1600);
  EXPECT_EQ(screenw, 1280);
  EXPECT_EQ(screenh, 720);
  // The virtual point (800, 450) is the centre pixel.
  const auto calls = take();
  // The scale is 0.8 on both axes with no offset: 800 * 0.8 = 640 and 450 * 0.8 = 360.
  EXPECT_FLOAT_EQ(800 * calls[1].args[0] + calls[2].args[0], 640);
  EXPECT_FLOAT_EQ(450 * calls[1].args[1] + calls[2].args[1], 360);
}

TEST_F(Primitives, QuadCornersFollowTheCoordinateOrder) {
  struct Case {
    const char* name;
    int32_t centerandrotate;
    float angle;
    std::vector<std::vector<double>> corners;
  };
  // Uncentred, (10, 50) is the top left corner, so the first corner sent is the bottom left one at
  // y = 50 + 20. Centred, the same point is the middle of a 40 by 40 quad: x runs from 10 - 20 to
  // 10 + 20 and y from 50 - 20 to 50 + 20.
  const Case cases[] = {
      {"corner placed, angle ignored", 0, 1.0f, {{10, 70}, {50, 70}, {50, 50}, {10, 50}}},
      {"centred", 1, 0.0f, {{-10, 70}, {30, 70}, {30, 30}, {-10, 30}}},
  };
  for (const Case& c : cases) {
    // The height is 20 for the uncentred case and 40 for the centred one.
    draw2dquad(10, 50, 40, 20 * (c.centerandrotate ? 2 : 1), kQuadCoords, c.centerandrotate, c.angle);
    const std::vector<SentPrimitives> sent = sentPrimitives(take());
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].type, 8) << c.name;
    ASSERT_EQ(sent[0].vertices.size(), 4u) << c.name;
    for (int i = 0; i < 4; ++i) {
      const auto& v = sent[0].vertices[i];
      // Exact comparison works here because the corners are small whole numbers and an angle of 0
      // has a cosine of exactly 1 and a sine of exactly 0.
      EXPECT_EQ(position(v), (std::vector<double>{c.corners[i][0], c.corners[i][1], 0, 1})) << c.name << " " << i;
      EXPECT_EQ(v.u, kQuadCoords[2 * i]) << c.name << " corner " << i;
      EXPECT_EQ(v.v, kQuadCoords[2 * i + 1]) << c.name << " corner " << i;
    }
  }
}

TEST_F(Primitives, RotatedQuadTurnsItsCornersAboutTheCentre) {
  const float angle = 0.5f;
  draw2dquad(100, 200, 40, 20, kQuadCoords, 1, angle);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  // Corners relative to the centre of the 40 by 20 quad, in the order they are sent: bottom left,
  // bottom right, top right, top left.
  const double offsets[4][2] = {{-20, 10}, {20, 10}, {20, -10}, {-20, -10}};
  for (int i = 0; i < 4; ++i) {
    const double dx = offsets[i][0], dy = offsets[i][1];
    EXPECT_NEAR(sent[0].vertices[i].x, 100 + dx * std::cos(angle) - dy * std::sin(angle), 1e-4) << i;
    EXPECT_NEAR(sent[0].vertices[i].y, 200 + dx * std::sin(angle) + dy * std::cos(angle), 1e-4) << i;
  }
  // A positive angle moves the right-hand corners down on a y-down screen: clockwise.
  EXPECT_GT(sent[0].vertices[1].y, 200 + 10);
}

TEST_F(Primitives, EmptyOrNegativeMeshesSendAnEmptyPair) {
  float none[3] = {0, 0, 0};
  // The negative counts are a whole number of triangles and of quads, so rounding down to whole
  // primitives does not turn them into 0. The begin/end pair is still expected.
  for (int32_t count : {0, -3, -4}) {
    draw3dtrianglemesh(count, none, none, nullptr, nullptr);
    draw3dquadmesh(count, none, none, nullptr, nullptr);
    const auto calls = take();
    ASSERT_EQ(calls.size(), 4u) << count;
    EXPECT_EQ(calls[0].name, "realityVertexBegin");
    EXPECT_EQ(calls[0].args, (std::vector<double>{5}));
    EXPECT_EQ(calls[1].name, "realityVertexEnd");
    EXPECT_EQ(calls[2].name, "realityVertexBegin");
    EXPECT_EQ(calls[2].args, (std::vector<double>{8}));
    EXPECT_EQ(calls[3].name, "realityVertexEnd");
  }
}

TEST_F(Primitives, TriangleMeshSendsProjectedFrontFacesOnly) {
  lookDownZ();
  // Face in the plane z = -5 facing the camera (+z), then the same face reversed.
  float verts[18] = {-1, -1, -5, 1, -1, -5, 1, 1, -5,   //
                     -1, -1, -5, 1, 1, -5, 1, -1, -5};
  float coords[12] = {0, 1, 1, 1, 1, 0, 0.5f, 0.5f, 0.25f, 0.25f, 0.75f, 0.75f};
  draw3dtrianglemesh(6, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 5);
  ASSERT_EQ(sent[0].vertices.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(position(sent[0].vertices[i]), expectedWindow(verts[3 * i], verts[3 * i + 1], verts[3 * i + 2]));
    EXPECT_EQ(sent[0].vertices[i].u, coords[2 * i]);
    EXPECT_EQ(sent[0].vertices[i].v, coords[2 * i + 1]);
  }
}

TEST_F(Primitives, QuadMeshShowsBothSides) {
  lookDownZ();
  // Unlike the triangle mesh, the quad mesh has no facing test: both windings must arrive, 8
  // vertices in all, in array order.
  float verts[24] = {-1, -1, -5, 1, -1, -5, 1, 1, -5, -1, 1, -5,   // counter-clockwise
                     -1, -1, -6, -1, 1, -6, 1, 1, -6, 1, -1, -6};  // clockwise
  float coords[16] = {0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1};
  draw3dquadmesh(8, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].vertices.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(position(sent[0].vertices[i]), expectedWindow(verts[3 * i], verts[3 * i + 1], verts[3 * i + 2])) << i;
    EXPECT_EQ(sent[0].vertices[i].u, coords[2 * i]) << i;
    EXPECT_EQ(sent[0].vertices[i].v, coords[2 * i + 1]) << i;
  }
}

TEST_F(Primitives, DepthRangeDecidesWhetherAPrimitiveIsSentWholeCutOrDropped) {
  lookDownZ();
  struct Case {
    const char* name;
    float first, others;  // z of the first vertex and of the others
    size_t triangleVertices, quadVertices;
  };
  // Cut at the near plane, a triangle with one corner behind it becomes two
  // triangles, one with two corners behind it one triangle; a quad's two
  // halves become a quad each.
  const Case cases[] = {
      {"all inside", -5, -5, 3, 4},
      {"just beyond the near plane", -1.01f, -5, 3, 4},
      {"just closer than the near plane", -0.99f, -5, 6, 8},
      {"closer than the near plane", -0.5f, -5, 6, 8},
      {"at eye depth 0", 0, -5, 6, 8},
      {"behind the camera", 3, -5, 6, 8},
      {"only the first corner in front", -5, -0.5f, 3, 8},
      {"wholly closer than the near plane", -0.5f, -0.5f, 0, 0},
      {"wholly behind the camera", 3, 3, 0, 0},
      {"just beyond the far plane", -101, -5, 0, 0},
      {"beyond the far plane", -150, -5, 0, 0},
      {"beyond the far plane, the others behind the near plane", -150, -0.5f, 0, 0},
  };
  for (const Case& c : cases) {
    // Both shapes run counter-clockwise as seen from the camera, so a missing triangle is due to
    // depth and not to the facing test.
    float triangle[9] = {-1, -1, c.first, 1, -1, c.others, 1, 1, c.others};
    float quad[12] = {-1, -1, c.first, 1, -1, c.others, 1, 1, c.others, -1, 1, c.others};
    float coords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    draw3dtrianglemesh(3, triangle, coords, nullptr, nullptr);
    draw3dquadmesh(4, quad, coords, nullptr, nullptr);
    const std::vector<SentPrimitives> sent = sentPrimitives(take());
    // A dropped primitive still leaves its empty begin/end pair, so there are two entries even
    // when both vertex counts are 0.
    ASSERT_EQ(sent.size(), 2u) << c.name;
    EXPECT_EQ(sent[0].vertices.size(), c.triangleVertices) << c.name << " (triangle)";
    EXPECT_EQ(sent[1].vertices.size(), c.quadVertices) << c.name << " (quad)";
  }
}

TEST_F(Primitives, DroppedPrimitivesStillAdvanceTheArrays) {
  lookDownZ();
  float verts[18] = {-1, -1, 5, 1, -1, 5, 1, 1, 5,   // behind: dropped
                     -1, -1, -5, 1, -1, -5, 1, 1, -5};
  // The 9s belong to the dropped triangle. If the coordinate array moved on only for triangles
  // that are sent, the second one would arrive with u = 9.
  float coords[12] = {9, 9, 9, 9, 9, 9, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  draw3dtrianglemesh(6, verts, coords, nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent[0].vertices.size(), 3u);
  EXPECT_EQ(sent[0].vertices[0].u, 0.1f);
  EXPECT_EQ(sent[0].vertices[2].v, 0.6f);
  EXPECT_EQ(position(sent[0].vertices[0]), expectedWindow(-1, -1, -5));
}

TEST_F(Primitives, TrailingPartialPrimitiveIsNotRead) {
  lookDownZ();
  // Arrays of exactly five vertices: one whole quad and one vertex left over.
  std::vector<float> verts = {-1, -1, -5, 1, -1, -5, 1, 1, -5, -1, 1, -5, 0, 0, -5};
  std::vector<float> coords(10, 0.5f);
  // Five vertices hold one quad (5 / 4 = 1) and one triangle (5 / 3 = 1). Reading a further
  // primitive would run past the end of both vectors.
  draw3dquadmesh(5, verts.data(), coords.data(), nullptr, nullptr);
  draw3dtrianglemesh(5, verts.data(), coords.data(), nullptr, nullptr);
  const std::vector<SentPrimitives> sent = sentPrimitives(take());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].vertices.size(), 4u);
  EXPECT_EQ(sent[1].vertices.size(), 3u);
}

}  // namespace
