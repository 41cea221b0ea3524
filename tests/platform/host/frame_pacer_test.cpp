// The pacer's schedule, with made-up clock readings: which deadline it
// gives for a frame ready at a given moment (no real time is measured).
#include "video/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = video::FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const Clock::time_point kStart = Clock::time_point(std::chrono::seconds(1000));

nanoseconds nth(int64_t frame) { return nanoseconds(frame * 1'000'000'000 / 60); }

TEST(FramePacer, TheFirstFrameGoesOutAtOnce) {
  video::FramePacer pacer;
  EXPECT_EQ(pacer.schedule(kStart), kStart);
}

TEST(FramePacer, FramesAreDueEverySixtiethOfASecondFromTheStart) {
  video::FramePacer pacer;
  pacer.schedule(kStart);
  // Frames ready early wait for their deadline; the schedule never drifts.
  for (int64_t n = 1; n <= 600; ++n) {
    Clock::time_point ready = kStart + nth(n - 1) + microseconds(500);
    EXPECT_EQ(pacer.schedule(ready), kStart + nth(n)) << n;
  }
  EXPECT_EQ(nth(600), std::chrono::seconds(10));
}

TEST(FramePacer, ASlightlyLateFrameKeepsTheSchedule) {
  video::FramePacer pacer;
  pacer.schedule(kStart);
  Clock::time_point late = kStart + nth(1) + milliseconds(5);
  EXPECT_EQ(pacer.schedule(late), kStart + nth(1));  // in the past: shown at once
  EXPECT_EQ(pacer.schedule(late + milliseconds(1)), kStart + nth(2));
}

TEST(FramePacer, AfterAStallPacingRestartsInsteadOfCatchingUp) {
  video::FramePacer pacer;
  pacer.schedule(kStart);
  pacer.schedule(kStart + nth(1));
  Clock::time_point resumed = kStart + std::chrono::seconds(3);
  EXPECT_EQ(pacer.schedule(resumed), resumed);
  EXPECT_EQ(pacer.schedule(resumed + milliseconds(1)), resumed + nth(1));
  EXPECT_EQ(pacer.schedule(resumed + nth(1)), resumed + nth(2));
}

TEST(FramePacer, OtherRatesWork) {
  video::FramePacer pacer(50);
  pacer.schedule(kStart);
  EXPECT_EQ(pacer.schedule(kStart), kStart + milliseconds(20));
}

}  // namespace
