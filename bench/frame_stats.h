// Summaries of per-frame timings for the game frame-rate benchmark.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

// One frame's wall time, the GPU's time drawing (on its own thread, beside
// the game's), and the game thread's time waiting for the GPU, in
// nanoseconds.
struct FrameTiming {
  uint64_t frame = 0;
  uint64_t gpu = 0;
  uint64_t wait = 0;
};

struct FrameSummary {
  double medianMs = 0, p99Ms = 0;  // frame time
  double fps = 0;                  // frames per second at the median frame time
  double meanFps = 0;              // frames over the whole run's time
  double gameMedianMs = 0;         // game thread: frame time less its wait for the GPU
  double gpuMedianMs = 0;
  double waitMedianMs = 0;
};

// The value at fraction q (0 to 1) of the sorted values, nearest rank.
double percentile(std::vector<double> values, double q);

FrameSummary summarize(const std::vector<FrameTiming>& timings);

}  // namespace bench
