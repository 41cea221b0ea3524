// Paces presentation at the console's display rate (60 Hz) by deadline:
// frame n of a run of frames is due at start + n/60 s, so the rate holds on
// average whatever the monitor's rate and however coarse the sleeps. After
// a stall (window dragged, machine suspended) the run restarts from the
// present moment instead of rushing frames out to catch up.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace video {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int rateHz = 60) : rateHz_(rateHz) {}

  // When the frame that is ready at `now` should be shown: at once for the
  // first frame and after a stall, otherwise at its deadline.
  Clock::time_point schedule(Clock::time_point now);

 private:
  Clock::time_point deadline(int64_t frame) const;

  int rateHz_;
  std::optional<Clock::time_point> start_;
  int64_t framesSinceStart_ = 0;
};

}  // namespace video
