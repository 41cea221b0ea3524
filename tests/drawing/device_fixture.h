// A fresh console with the framework's render device up and one frame
// opened, for tests that draw: what was sent is read from the GPU's
// recorded command stream, what came out from the colour buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/gpu_debug.h"

namespace fixture {

class DeviceTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Resets the console to the video mode, brings up the device as the
  // framework does and opens a frame (clearscreen) on buffer 0.
  void bringUp(uint16_t width, uint16_t height);
  // Opens the next frame on the same buffer: the clear and the fixed state.
  void newFrame();
  // Runs every queued command.
  void finish();
  // The colour buffer's pixel; row 0 is the top row.
  uint32_t pixel(int x, int y) const;
  // The calls recorded since bringUp or the last take.
  std::vector<GpuTraceCall> take();
  // Writes the colour buffer as an opaque PNG (for a person to look at).
  void saveScreenshot(const std::string& path) const;
};

}  // namespace fixture
