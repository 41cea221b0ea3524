// Projection to window coordinates and the facing test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "generic/3dfunctions.h"
#include "generic/glhProjectf.h"

namespace {

// Matrices are column-major, as in OpenGL: element 12 is the x translation. The modelview starts
// as the identity, so points are given directly in eye space unless a test changes it.
struct Frustum {
  float modelview[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float projection[16] = {};
  int32_t viewport[4] = {0, 0, 1280, 720};

  // The perspective matrix with f = 1 (90 degrees), aspect 1, near n, far f.
  Frustum(float nearrange, float farrange) {
    projection[0] = 1;
    projection[5] = 1;
    projection[10] = (farrange + nearrange) / (nearrange - farrange);
    // Makes clip w equal to minus the eye z, the distance ahead of the camera. Points behind the
    // eye get a negative w, and points level with it get 0.
    projection[11] = -1;
    projection[14] = 2 * farrange * nearrange / (nearrange - farrange);
  }
};

TEST(GlhProjectf, MapsTheFrustumOntoTheViewport) {
  Frustum frustum(1, 100);
  struct Case {
    const char* name;
    float x, y, z;
    double windowX, windowY, depth;
  };
  // At depth 2 the corner (2, 2) has w = 2, so x / w = 1 lands on the right edge, 1280. Its clip z
  // is 202 / 99 - 200 / 99 = 0.0202, giving a depth of (1 + 0.0101) / 2 = 0.505. A point behind
  // the camera also returns 1, with a depth of about 2.02, so success alone does not mean that the
  // point is in view.
  const Case cases[] = {
      {"centre on the near plane", 0, 0, -1, 640, 360, 0},
      {"centre on the far plane", 0, 0, -100, 640, 360, 1},
      {"top right corner at depth 2", 2, 2, -2, 1280, 720, (1 + (-101.0 / 99 * -2 - 200.0 / 99) / 2) / 2},
      {"bottom left corner at depth 4", -4, -4, -4, 0, 0, (1 + (-101.0 / 99 * -4 - 200.0 / 99) / 4) / 2},
      {"behind the camera", 0, 0, 1, 640, 360, (1 + (-101.0 / 99 * 1 - 200.0 / 99) / -1) / 2},
  };
  for (const Case& c : cases) {
    float window[3] = {-7, -7, -7};
    ASSERT_EQ(glhProjectf(c.x, c.y, c.z, frustum.modelview, frustum.projection, frustum.viewport, window), 1)
        << c.name;
    EXPECT_NEAR(window[0], c.windowX, 1e-3) << c.name;
    EXPECT_NEAR(window[1], c.windowY, 1e-3) << c.name;
    EXPECT_NEAR(window[2], c.depth, 1e-5) << c.name;
  }
}

TEST(GlhProjectf, ViewportOffsetIsAdded) {
  Frustum frustum(1, 100);
  frustum.viewport[0] = 10;
  frustum.viewport[1] = 20;
  float window[3];
  ASSERT_EQ(glhProjectf(0, 0, -5, frustum.modelview, frustum.projection, frustum.viewport, window), 1);
  // The centre of the 1280 by 720 viewport moves by its origin: 640 + 10 and 360 + 20.
  EXPECT_FLOAT_EQ(window[0], 650);
  EXPECT_FLOAT_EQ(window[1], 380);
}

TEST(GlhProjectf, GoesThroughTheModelviewFirst) {
  Frustum frustum(1, 100);
  frustum.modelview[12] = 3;   // move everything 3 right
  frustum.modelview[14] = -5;  // and 5 ahead
  float moved[3], direct[3];
  ASSERT_EQ(glhProjectf(0, 0, 0, frustum.modelview, frustum.projection, frustum.viewport, moved), 1);
  Frustum plain(1, 100);
  ASSERT_EQ(glhProjectf(3, 0, -5, plain.modelview, plain.projection, plain.viewport, direct), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(moved[i], direct[i]);
}

TEST(GlhProjectf, EyeDepthZeroIsRefusedAndWritesNothing) {
  Frustum frustum(1, 100);
  // Three different marker values, so a write to any one element is noticed.
  float window[3] = {-7, -8, -9};
  EXPECT_EQ(glhProjectf(5, 5, 0, frustum.modelview, frustum.projection, frustum.viewport, window), 0);
  EXPECT_EQ(window[0], -7);
  EXPECT_EQ(window[1], -8);
  EXPECT_EQ(window[2], -9);
}

// The batch projection is glhProjectf bit for bit, four points at a time and
// in the tail: random rotated and moved cameras, points in front of and
// behind the eye, and points at eye depth 0 (not projectable).
TEST(GlhProjectPointsf, GivesExactlyWhatGlhProjectfGives) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f), angle(-3.0f, 3.0f);
  for (int round = 0; round < 20; ++round) {
    Frustum frustum(0.5f, 3000.0f);
    float a = angle(random), c = std::cos(a), s = std::sin(a);
    // A turn about the y axis plus a move, in column order. The z translation stays 0, which is
    // what lets a point with x = z = 0 land at eye depth exactly 0.
    float modelview[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, coordinate(random), coordinate(random), 0, 1};
    std::memcpy(frustum.modelview, modelview, sizeof(modelview));
    // Counts run from 37 to 56, so each remainder from 0 to 3 occurs, including batches with no
    // tail.
    const int count = 37 + round;  // whole fours and a tail
    std::vector<float> points(count * 3);
    for (float& value : points) value = coordinate(random);
    // Point 5 sits at eye depth 0: its eye z is -s * x + c * z = 0.
    points[5 * 3 + 0] = 0, points[5 * 3 + 2] = 0;
    std::vector<float> window(count * 3);
    std::vector<uint8_t> valid(count);
    glhProjectPointsf(points.data(), count, frustum.modelview, frustum.projection, frustum.viewport,
                      reinterpret_cast<float(*)[3]>(window.data()), valid.data());
    EXPECT_EQ(valid[5], 0);
    for (int i = 0; i < count; ++i) {
      float expected[3] = {};
      int32_t projected = glhProjectf(points[i * 3], points[i * 3 + 1], points[i * 3 + 2], frustum.modelview,
                                      frustum.projection, frustum.viewport, expected);
      ASSERT_EQ(valid[i], projected) << "round " << round << " point " << i;
      // The window values are compared only for projectable points; the test sets no rule for what
      // the batch leaves in the others.
      if (projected) {
        // Comparing bytes is stricter than ==, which would accept -0 for 0.
        EXPECT_EQ(std::memcmp(expected, &window[i * 3], sizeof(expected)), 0) << "round " << round << " point " << i;
      }
    }
  }
}

TEST(PolygonVisible, CounterClockwiseInYUpCoordinatesFaces) {
  struct Case {
    const char* name;
    float x1, y1, x2, y2, x3, y3;
    int32_t expected;
  };
  // Twice the signed area decides the expected value: the first case gives 10 * 10 - 0 * 0 = 100
  // and faces the viewer, the second gives -100. An area of 0 counts as not visible.
  const Case cases[] = {
      {"counter-clockwise", 0, 0, 10, 0, 0, 10, 1},
      {"clockwise", 0, 0, 0, 10, 10, 0, 0},
      {"counter-clockwise, other start", 10, 0, 0, 10, 0, 0, 1},
      {"degenerate line", 0, 0, 5, 5, 10, 10, 0},
      {"degenerate point", 3, 3, 3, 3, 3, 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(polygonvisible(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected) << c.name;
}

}  // namespace
