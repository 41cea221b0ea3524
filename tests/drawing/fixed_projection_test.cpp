// The framework built with the fixed camera projection: the camera's
// field of view, aspect and range are not read.
#include <gtest/gtest.h>

#include <vector>

#include "console/gpu_debug.h"
#include "console/host.h"
#include "generic/3dfunctions.h"
#include "generic/generic.h"
#include "generic/rsxutil.h"

namespace {

TEST(FixedProjection, IgnoresFieldOfViewAspectAndRange) {
  gpuResetForTests();
  hostSetVideoMode(1280, 720);
  hostSetVideoOutputEnabled(true);
  // Keeps what init_screen prints out of the test's own output.
  testing::internal::CaptureStdout();
  init_screen();
  testing::internal::GetCapturedStdout();
  struct Case {
    float fov, aspect, nearrange, farrange;
  };
  // All four camera values differ from case to case, so reading any one of them could change the
  // matrix.
  const Case cases[] = {{45, 16.0f / 9, 0.1f, 6.5f}, {90, 1, 1, 1000}, {10, 4.0f / 3, 0.01f, 2}};
  for (const Case& c : cases) {
    // The position and rotation stay the same throughout and must not show up in the projection.
    set3dcamera(1, 2, 3, 0.1f, 0.2f, 0.3f, c.fov, c.aspect, c.nearrange, c.farrange);
    const std::vector<float> projection(camprojectionmatrix, camprojectionmatrix + 16);
    // The comparison is exact: entries computed from an angle could differ in their last bits and
    // fail.
    EXPECT_EQ(projection, (std::vector<float>{1.29904f, 0, 0, 0, 0, 1.73205f, 0, 0, 0, 0, -1.002f, -1.0f, 0, 0,
                                              -2.002f, 0}))
        << "fov " << c.fov;
  }
}

}  // namespace
