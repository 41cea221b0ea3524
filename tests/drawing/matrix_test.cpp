// The camera matrices: building, multiplying on, saving and restoring.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "device_fixture.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"

namespace {

using Matrix = std::array<float, 16>;
using Point = std::array<double, 3>;

// Takes a snapshot by value, so later camera calls leave it alone and whole matrices can be
// compared with ==.
Matrix current() {
  Matrix m;
  for (int i = 0; i < 16; ++i) m[i] = cammodelviewmatrix[i];
  return m;
}

Matrix identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

void setModelview(const Matrix& m) {
  for (int i = 0; i < 16; ++i) cammodelviewmatrix[i] = m[i];
}

// A point taken through a column-major matrix (w = 1).
Point transformPoint(const Matrix& m, const Point& p) {
  Point out;
  // Row r of column c sits at m[4 * c + r], which puts the translation in elements 12 to 14. The
  // bottom row is left out, so there is no divide by w: this suits the modelview matrix but not a
  // projection.
  for (int r = 0; r < 3; ++r) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
  return out;
}

void expectPointNear(const Point& actual, const Point& expected, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << ", component " << i;
}

TEST(CameraMatrix, MultiplyPutsTheNewTransformFirst) {
  setModelview(identity());
  translatecam(10, 0, 0);
  scalecam(2, 3, 4);
  // modelview = T x S: a vertex is scaled, then moved.
  expectPointNear(transformPoint(current(), {1, 1, 1}), {12, 3, 4}, "translate then scale");

  // With the calls swapped, (1, 1, 1) is moved to (11, 1, 1) and then scaled, so the offset is
  // doubled too: x is 22 instead of 2 + 10 = 12.
  setModelview(identity());
  scalecam(2, 3, 4);
  translatecam(10, 0, 0);
  expectPointNear(transformPoint(current(), {1, 1, 1}), {22, 3, 4}, "scale then translate");
}

TEST(CameraMatrix, MultiplyIsTheColumnMajorProduct) {
  Matrix m, n;
  // m counts 1 to 16 and n falls from 8 to 0.5, so a product taken in the wrong order gives
  // different numbers. The sums are small multiples of 0.5, which float holds exactly.
  for (int i = 0; i < 16; ++i) m[i] = float(i + 1), n[i] = float(16 - i) * 0.5f;
  setModelview(m);
  multiplymatrixtocammatrix(n.data());
  const Matrix result = current();
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      double expected = 0;
      // The new matrix stands on the right: column c of the result is m applied to column c of n.
      // Element 0 is 1 * 8 + 5 * 7.5 + 9 * 7 + 13 * 6.5 = 193.
      for (int k = 0; k < 4; ++k) expected += double(m[k * 4 + r]) * n[c * 4 + k];
      EXPECT_FLOAT_EQ(result[c * 4 + r], float(expected)) << "row " << r << " column " << c;
    }
  }
}

TEST(CameraMatrix, RotationAxisIsChosenByTheFirstUnitSelector) {
  struct Case {
    const char* name;
    float angle, x, y, z;
    Point in, out;
  };
  // A component selects its axis only when it is exactly 1, tried in the order x, y, z. Nothing is
  // normalised: 0.5 and -1 select no axis and leave the matrix as it was, while (1, 1, 0) turns
  // about x alone rather than about the diagonal.
  const Case cases[] = {
      {"x axis", 90, 1, 0, 0, {0, 1, 0}, {0, 0, 1}},
      {"y axis", 90, 0, 1, 0, {0, 0, 1}, {1, 0, 0}},
      {"z axis", 90, 0, 0, 1, {1, 0, 0}, {0, 1, 0}},
      {"x wins over y", 90, 1, 1, 0, {0, 1, 0}, {0, 0, 1}},
      {"y wins over z", 90, 0, 1, 1, {0, 0, 1}, {1, 0, 0}},
      {"half axis", 90, 0.5f, 0, 0, {0, 1, 0}, {0, 1, 0}},
      {"negative axis", 90, -1, 0, 0, {0, 1, 0}, {0, 1, 0}},
      {"no axis", 90, 0, 0, 0, {1, 2, 3}, {1, 2, 3}},
      {"zero angle", 0, 0, 0, 1, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    // rotatecam multiplies onto the current matrix, so without this reset each case would inherit
    // the turns before it.
    setModelview(identity());
    rotatecam(c.angle, c.x, c.y, c.z);
    expectPointNear(transformPoint(current(), c.in), c.out, c.name);
  }
}

TEST(CameraMatrix, RotationUsesTheDocumentedElements) {
  // The checks below are for exact equality, so the rounding has to match: the degree factor has
  // just these digits, and the work is done in double and narrowed to float at the end.
  const double radians = 30 * 0.0174532925;
  const float c = float(std::cos(radians)), s = float(std::sin(radians));
  setModelview(identity());
  rotatecam(30, 1, 1, 0);
  const Matrix x = current();
  EXPECT_EQ(x[5], c);
  EXPECT_EQ(x[6], s);
  EXPECT_EQ(x[9], -s);
  EXPECT_EQ(x[10], c);
  EXPECT_EQ(x[0], 1.0f);

  setModelview(identity());
  rotatecam(30, 0.5f, 0, 0);
  EXPECT_EQ(current(), identity());
  // No reset is needed here, as the check above has just shown that the matrix is still the
  // identity.
  rotatecam(30, -1, 0, 0);
  EXPECT_EQ(current(), identity());
}

TEST(CameraMatrix, SaveAndLoadKeepOneSlot) {
  setModelview(identity());
  translatecam(1, 2, 3);
  savecammatrix();
  const Matrix first = current();
  translatecam(4, 5, 6);
  savecammatrix();  // overwrites the first save
  const Matrix second = current();
  // Moves the current matrix away from the saved one, so that a load which did nothing would be
  // noticed.
  scalecam(9, 9, 9);
  loadcammatrix();
  EXPECT_EQ(current(), second);
  // A second load gives the same matrix again: loading copies the slot and does not pop it as a
  // stack would.
  loadcammatrix();
  EXPECT_EQ(current(), second);
  EXPECT_NE(current(), first);
}

class Camera3d : public fixture::DeviceTest {};

TEST_F(Camera3d, PerspectiveFollowsFieldOfViewAspectAndRange) {
  struct Case {
    float fov, aspect, nearrange, farrange;
  };
  const Case cases[] = {{50, 16.0f / 9.0f, 0.1f, 10000}, {80, 4.0f / 3.0f, 0.01f, 100}, {90, 1.0f, 1.0f, 2.0f}};
  for (const Case& c : cases) {
    set3dcamera(0, 0, 0, 0, 0, 0, c.fov, c.aspect, c.nearrange, c.farrange);
    // The cotangent of half the field of view, written as the tangent of the complementary angle;
    // 90 degrees gives about 1. The field of view is in degrees, unlike the camera's turns, which
    // are in radians.
    const float f = float(std::tan(1.570796325 - c.fov * 0.5 * 0.0174532925));
    SCOPED_TRACE("fov " + std::to_string(c.fov));
    for (int i = 0; i < 16; ++i) {
      float expected = 0;
      if (i == 0) expected = f / c.aspect;
      if (i == 5) expected = f;
      // Elements 10 and 14 map the depth range. For near 1 and far 2 they are 3 / -1 = -3 and 4 /
      // -1 = -4.
      if (i == 10) expected = (c.farrange + c.nearrange) / (c.nearrange - c.farrange);
      if (i == 11) expected = -1;
      if (i == 14) expected = 2 * c.farrange * c.nearrange / (c.nearrange - c.farrange);
      EXPECT_EQ(camprojectionmatrix[i], expected) << "element " << i;
    }
  }
}

TEST_F(Camera3d, ViewMovesByTheNegatedPositionThenTurns) {
  set3dcamera(1, 2, 3, 0, 0, 0, 60, 1, 1, 100);
  expectPointNear(transformPoint(current(), {1, 2, 3}), {0, 0, 0}, "the camera's own position");
  expectPointNear(transformPoint(current(), {1, 2, -2}), {0, 0, -5}, "straight ahead");

  // Turned a quarter turn about y: Rx x Ry x Rz x T(-pos).
  set3dcamera(0, 0, 0, 0, float(1.570796325), 0, 60, 1, 1, 100);
  expectPointNear(transformPoint(current(), {1, 0, 0}), {0, 0, -1}, "after a turn about y");

  // Turns about z act before those about x.
  set3dcamera(0, 0, 0, float(1.570796325), 0, float(1.570796325), 60, 1, 1, 100);
  // The turn about z takes (1, 0, 0) to (0, 1, 0), and the one about x takes that to (0, 0, 1). In
  // the other order the point would end at (0, 1, 0).
  expectPointNear(transformPoint(current(), {1, 0, 0}), {0, 0, 1}, "z then x");
}

TEST_F(Camera3d, SetsDepthStateAndPixelViewport) {
  // Empties the call log, so that calls[0] below is the first call made by set3dcamera.
  take();
  set3dcamera(0, 0, 0, 0, 0, 0, 60, 1, 1, 100);
  const auto calls = take();
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0].name, "realityDepthTestFunc");
  EXPECT_EQ(calls[0].args, (std::vector<double>{0x203}));
  EXPECT_EQ(calls[1].name, "realityDepthWriteEnable");
  EXPECT_EQ(calls[1].args, (std::vector<double>{1}));
  EXPECT_EQ(calls[2].name, "realityDepthTestEnable");
  EXPECT_EQ(calls[2].args, (std::vector<double>{1}));
  EXPECT_EQ(calls[3].name, "realityBlendEnable");
  EXPECT_EQ(calls[4].name, "realityViewportScale");
  EXPECT_EQ(calls[4].args, (std::vector<double>{1, -1, 1, 0}));
  EXPECT_EQ(calls[5].name, "realityViewportTranslate");
  // Together with the y scale of -1 this turns y up into rows counted down: y = 0 lands on 720 and
  // y = 720 on 0.
  EXPECT_EQ(calls[5].args, (std::vector<double>{0, 720, 0, 0}));
}

}  // namespace
