#include "video/frame_pacer.h"

namespace video {

FramePacer::Clock::time_point FramePacer::schedule(Clock::time_point now) {
  if (start_) {
    ++framesSinceStart_;
    Clock::time_point due = deadline(framesSinceStart_);
    // Less than a frame late: keep the schedule (this frame goes out now,
    // the next is due on time). More: a stall; start a new run.
    if (now < deadline(framesSinceStart_ + 1)) return due;
  }
  start_ = now;
  framesSinceStart_ = 0;
  return now;
}

FramePacer::Clock::time_point FramePacer::deadline(int64_t frame) const {
  auto offset = std::chrono::nanoseconds(frame * 1'000'000'000 / rateHz_);
  return *start_ + std::chrono::duration_cast<Clock::duration>(offset);
}

}  // namespace video
