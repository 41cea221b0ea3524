// Display buffers, flips and their status.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/gpu.h"
#include "console/gpu_debug.h"
#include "video/display.h"

namespace {

// Checks when a queued flip turns into a shown frame, with and without pipelining. The fixture
// resets the GPU, places two 8 by 4 buffers in GPU memory, and adds a frame observer that records
// the first pixel and the size of each shown frame. A test registers a buffer under an id, queues
// clears and a flip on the context, then flushes; the recorded pixels tell which picture was shown
// and when. An id must be registered before it can be flipped.
class Flips : public ::testing::Test {
 protected:
  void SetUp() override {
    gpuResetForTests();
    video::clearFrameObservers();
    // aligned_alloc needs a size that is a multiple of the alignment; here both are 1 MiB, the
    // size then given to realityInit.
    host_ = std::aligned_alloc(1 << 20, 1 << 20);
    context_ = realityInit(0x10000, 1 << 20, host_);
    ASSERT_NE(context_, nullptr);
    for (int i = 0; i < 2; ++i) {
      // 8 by 4 pixels of 4 bytes make 128 bytes, so the tests register a pitch of 32 bytes.
      buffers_[i] = static_cast<uint32_t*>(rsxMemAlign(16, 4 * 8 * 4));
      buffers_[i][0] = 0x100 + i;  // tells the buffers apart
      realityAddressToOffset(buffers_[i], &offsets_[i]);
    }
    video::addFrameObserver([this](const video::Frame& frame, uint64_t) {
      shown_.push_back(frame.pixels[0]);
      sizes_.push_back({frame.width, frame.height, frame.pitchWords});
    });
  }
  void TearDown() override {
    // The observer captures this, so it has to go before the fixture is destroyed.
    video::clearFrameObservers();
    std::free(host_);
  }

  void* host_ = nullptr;
  gcmContextData* context_ = nullptr;
  uint32_t* buffers_[2] = {};
  uint32_t offsets_[2] = {};
  std::vector<uint32_t> shown_;
  std::vector<std::vector<int>> sizes_;
};

TEST_F(Flips, DisplayBuffersMustFitInMemory) {
  EXPECT_EQ(gcmSetDisplayBuffer(0, offsets_[0], 32, 8, 4), 0);
  EXPECT_NE(gcmSetDisplayBuffer(8, offsets_[0], 32, 8, 4), 0);               // no such id
  EXPECT_NE(gcmSetDisplayBuffer(1, offsets_[1], 16, 8, 4), 0);               // pitch below the width
  // Only 64 bytes are left from this offset, while 4 rows of 32 bytes need 128.
  EXPECT_NE(gcmSetDisplayBuffer(1, uint32_t(gpuMemorySize()) - 64, 32, 8, 4), 0);  // runs past the end
  EXPECT_NE(gcmSetDisplayBuffer(1, offsets_[1], 32, 0, 4), 0);
  EXPECT_NE(gcmSetFlip(context_, 1), 0);  // never registered
}

TEST_F(Flips, AFlipShowsItsBufferAtTheFlushAndReportsDone) {
  ASSERT_EQ(gcmSetDisplayBuffer(0, offsets_[0], 32, 8, 4), 0);
  ASSERT_EQ(gcmSetDisplayBuffer(1, offsets_[1], 32, 8, 4), 0);
  EXPECT_EQ(gcmGetFlipStatus(), 0u);  // nothing queued yet

  gcmResetFlipStatus();
  // A reset alone makes the status read as pending, even with no flip queued.
  EXPECT_NE(gcmGetFlipStatus(), 0u);
  ASSERT_EQ(gcmSetFlip(context_, 1), 0);
  EXPECT_TRUE(shown_.empty());  // queued, not yet shown
  EXPECT_NE(gcmGetFlipStatus(), 0u);
  realityFlushBuffer(context_);
  gcmSetWaitFlip(context_);
  EXPECT_EQ(gcmGetFlipStatus(), 0u);
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x101}));
  // Width, height and pitch in words: the 32-byte pitch comes back as 8.
  EXPECT_EQ(sizes_[0], (std::vector<int>{8, 4, 8}));

  // Two flips in one flush show both, in order.
  gcmResetFlipStatus();
  ASSERT_EQ(gcmSetFlip(context_, 0), 0);
  ASSERT_EQ(gcmSetFlip(context_, 1), 0);
  realityFlushBuffer(context_);
  // shown_ is not emptied between the steps, so the first 0x101 is from the earlier flip.
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x101, 0x100, 0x101}));
  EXPECT_EQ(gcmGetFlipStatus(), 0u);
}

TEST_F(Flips, ClearsBeforeAFlipAreInThePictureAndLaterOnesAreNot) {
  ASSERT_EQ(gcmSetDisplayBuffer(0, offsets_[0], 32, 8, 4), 0);
  // Rendering goes to the same memory that is registered as display buffer 0, so a clear changes
  // the picture to be flipped.
  realitySetRenderSurface(context_, REALITY_SURFACE_COLOR0, REALITY_RSX_MEMORY, offsets_[0], 32);
  realitySelectRenderTarget(context_, REALITY_TARGET_0, 0x125, 8, 4, 0, 0);
  realityViewport(context_, 8, 4);
  realitySetClearColor(context_, 0x00abcdef);
  realityClearBuffers(context_, 0xf0);
  gcmSetFlip(context_, 0);
  realitySetClearColor(context_, 0x00123456);
  realityClearBuffers(context_, 0xf0);
  realityFlushBuffer(context_);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], 0x00abcdefu);
  // Word 31 is the last pixel of the 8 by 4 buffer. shown_ holds a copy taken when the frame was
  // shown, which is why it keeps the earlier colour.
  EXPECT_EQ(buffers_[0][31], 0x00123456u);  // the later clear ran after the flip
}

// Clears buffer `id` to `color` and flips it.
void clearAndFlip(gcmContextData* context, uint32_t offset, uint32_t id, uint32_t color) {
  realitySetRenderSurface(context, REALITY_SURFACE_COLOR0, REALITY_RSX_MEMORY, offset, 32);
  realitySelectRenderTarget(context, REALITY_TARGET_0, 0x125, 8, 4, 0, 0);
  realityViewport(context, 8, 4);
  realitySetClearColor(context, color);
  realityClearBuffers(context, 0xf0);
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(gcmSetFlip(context, id), 0);
}

TEST_F(Flips, PipelinedAFlipCountsAtTheFlushAndItsPictureFollowsWhenWaitedFor) {
  ASSERT_EQ(gcmSetDisplayBuffer(0, offsets_[0], 32, 8, 4), 0);
  ASSERT_EQ(gcmSetDisplayBuffer(1, offsets_[1], 32, 8, 4), 0);
  std::vector<uint64_t> flips, numbers;
  video::addFlipObserver([&](uint64_t number) { flips.push_back(number); });
  video::addFrameObserver([&](const video::Frame&, uint64_t number) { numbers.push_back(number); });
  gpuSetPipelined(true);
  // Frame numbers are compared relative to this count, so the test does not depend on how many
  // frames were presented earlier.
  uint64_t before = video::presentedFrames();

  gcmResetFlipStatus();
  clearAndFlip(context_, offsets_[0], 0, 0x00abcdef);
  realityFlushBuffer(context_);
  EXPECT_EQ(video::presentedFrames(), before + 1);
  EXPECT_EQ(flips, (std::vector<uint64_t>{before + 1}));
  EXPECT_TRUE(shown_.empty());  // drawn on the GPU's thread, shown when waited for
  // Reading the status is itself the wait: shown_ is empty before this call and holds the picture
  // after it.
  EXPECT_EQ(gcmGetFlipStatus(), 0u);
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x00abcdef}));

  // The next flush waits for the frame before it too.
  clearAndFlip(context_, offsets_[1], 1, 0x00123456);
  realityFlushBuffer(context_);
  clearAndFlip(context_, offsets_[0], 0, 0x00654321);
  realityFlushBuffer(context_);
  // The third flush has waited for the second frame, but the third is still outstanding until
  // gpuFinish.
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x00abcdef, 0x00123456}));
  gpuFinish();
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x00abcdef, 0x00123456, 0x00654321}));
  EXPECT_EQ(numbers, (std::vector<uint64_t>{before + 1, before + 2, before + 3}));
  // Both observers get the same number for a frame, though the flip observer hears of it at the
  // flush and the frame observer only with the picture.
  EXPECT_EQ(flips, numbers);
}

// Commands after a flip would draw over its picture before it was shown:
// such a flush runs at once, each flip shown in its turn.
TEST_F(Flips, PipelinedWorkAfterAFlipRunsAtTheFlush) {
  ASSERT_EQ(gcmSetDisplayBuffer(0, offsets_[0], 32, 8, 4), 0);
  gpuSetPipelined(true);
  clearAndFlip(context_, offsets_[0], 0, 0x00abcdef);
  realitySetClearColor(context_, 0x00123456);
  realityClearBuffers(context_, 0xf0);
  realityFlushBuffer(context_);
  // Nothing waits between the flush and this check, so the picture must already have been shown
  // although pipelining is on.
  EXPECT_EQ(shown_, (std::vector<uint32_t>{0x00abcdef}));
  EXPECT_EQ(buffers_[0][31], 0x00123456u);
}

TEST(Context, InitNeedsAHostArea) {
  // This test does not use the fixture, so it resets the GPU itself.
  gpuResetForTests();
  EXPECT_EQ(realityInit(0x10000, 1 << 20, nullptr), nullptr);
  char area[16];
  EXPECT_EQ(realityInit(0x10000, 8, area), nullptr);  // smaller than the command buffer
}

}  // namespace
