// The render device: buffer sizes per mode, the alternation of the two
// colour buffers, and what a frame's clear leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/gpu_debug.h"
#include "generic/generic.h"
#include "generic/rsxutil.h"
#include "test_game.h"

namespace {

using testgame::Hooks;

// Keeps the calls in the order they were sent, which the tests rely on when they index the result.
std::vector<GpuTraceCall> callsNamed(const std::vector<GpuTraceCall>& calls, const std::string& name) {
  std::vector<GpuTraceCall> found;
  for (const GpuTraceCall& call : calls) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}

TEST(RenderDevice, BufferSizesFollowTheMode) {
  struct Case {
    uint16_t width, height;
    int32_t pitch;
    const char* printed;
    double depthBytes;
  };
  // The pitch is four bytes per pixel, and a colour buffer is pitch times height: 1280 * 4 = 5120,
  // and 5120 * 720 = 3686400 = 0x384000. The depth buffer takes twice that, 7372800.
  const Case cases[] = {
      {1280, 720, 5120, "buffers will be 0x384000 bytes\n", 7372800},
      {1920, 1080, 7680, "buffers will be 0x7e9000 bytes\n", 16588800},
      {640, 480, 2560, "buffers will be 0x12c000 bytes\n", 2457600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    testgame::reset(c.width, c.height);
    gpuTraceEnable(true);
    testing::internal::CaptureStdout();
    init_screen();
    std::string printed = testing::internal::GetCapturedStdout();
    std::vector<GpuTraceCall> allocations = callsNamed(gpuTraceTake(), "rsxMemAlign");
    gpuTraceEnable(false);
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(pitch, c.pitch);
    EXPECT_EQ(depth_pitch, c.pitch);
    // Fatal, because the next lines index all three allocations: the two colour buffers, then the
    // depth buffer.
    ASSERT_EQ(allocations.size(), 3u);
    EXPECT_EQ(allocations[0].args, (std::vector<double>{16, double(c.pitch) * c.height}));
    EXPECT_EQ(allocations[1].args, (std::vector<double>{16, double(c.pitch) * c.height}));
    EXPECT_EQ(allocations[2].args, (std::vector<double>{16, c.depthBytes}));
    // The second colour buffer starts right where the first ends; in these modes the size is a
    // multiple of the 16-byte alignment, so no gap is needed.
    EXPECT_EQ(offset[1] - offset[0], uint32_t(c.pitch) * c.height);
  }
}

TEST(RenderDevice, FramesAlternateBuffersStartingWithZero) {
  testgame::reset();
  std::vector<int32_t> drawn;
  Hooks hooks;
  hooks.loop = [&] {
    // Recorded during the game's step, before the frame's flip switches to the other buffer.
    drawn.push_back(currentBuffer);
    if (frame == 4) shutdownprogram = 1;
  };
  gpuTraceEnable(true);
  testgame::run(hooks);
  std::vector<GpuTraceCall> calls = gpuTraceTake();
  gpuTraceEnable(false);

  EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 0, 1}));
  // The start-up flip shows buffer 1; frame k then presents the buffer it drew.
  std::vector<GpuTraceCall> flips = callsNamed(calls, "gcmSetFlip");
  // One start-up flip and one for each of the four frames.
  ASSERT_EQ(flips.size(), 5u);
  std::vector<double> shown;
  for (const GpuTraceCall& flip : flips) shown.push_back(flip.args[0]);
  EXPECT_EQ(shown, (std::vector<double>{1, 0, 1, 0, 1}));
  // Each frame's colour surface is the buffer it draws.
  std::vector<double> surfaces;
  for (const GpuTraceCall& call : callsNamed(calls, "realitySetRenderSurface")) {
    // Only surface 0 is kept; its third argument is the offset compared with the buffers' own
    // below.
    if (call.args[0] == 0) surfaces.push_back(call.args[2]);
  }
  EXPECT_EQ(surfaces, (std::vector<double>{double(offset[0]), double(offset[1]), double(offset[0]),
                                           double(offset[1])}));
  // Four frames are an even number of switches, so the index is back where it began.
  EXPECT_EQ(currentBuffer, 0);
}

TEST(RenderDevice, FirstDrawscreenPresentsBufferZeroAndLeavesOne) {
  testgame::reset();
  int32_t afterFirstFrame = -1;
  Hooks hooks;
  hooks.poll = [&] {
    if (frame == 2) {
      // Saved here because frame 2 still finishes after the stop is requested, and its flip would
      // change the index again before run returns.
      afterFirstFrame = currentBuffer;
      shutdownprogram = 1;
    }
  };
  testgame::run(hooks);
  EXPECT_EQ(afterFirstFrame, 1);
}

TEST(RenderDevice, ClearLeavesBlackWithZeroAlphaAndFarDepth) {
  testgame::reset(320, 200);
  Hooks hooks;
  // The setup hook runs once the buffers exist and before the first frame clears one.
  hooks.setup = [] {
    // Dirty both buffers so the clear has something to undo.
    for (int b = 0; b < 2; ++b) {
      for (int i = 0; i < 320 * 200; ++i) buffer[b][i] = 0xdeadbeef;
    }
    for (int i = 0; i < 320 * 200 * 2; ++i) depth_buffer[i] = 0x12341234;
  };
  hooks.loop = [] { shutdownprogram = 1; };
  testgame::run(hooks);
  // Frame 1 drew into buffer 0.
  size_t wrong = 0;
  // The whole word must be zero, so alpha is checked along with the colour.
  for (int i = 0; i < 320 * 200; ++i) wrong += buffer[0][i] != 0;
  EXPECT_EQ(wrong, 0u);
  // Z16 rows are depth_pitch bytes apart; the first 320 values of each row are the depth.
  auto* depth = reinterpret_cast<const uint16_t*>(depth_buffer);
  size_t notFar = 0;
  for (int y = 0; y < 200; ++y) {
    // With a width of 320, depth_pitch is 1280 bytes, or 640 16-bit values, so row 1 starts at
    // index 640 and the values from 320 to 639 of each row are not looked at.
    for (int x = 0; x < 320; ++x) notFar += depth[y * depth_pitch / 2 + x] != 0xffff;
  }
  EXPECT_EQ(notFar, 0u);
}

}  // namespace
