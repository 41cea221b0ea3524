/*
 * Reduces per-frame nanoseconds to millisecond medians, a 99th percentile and two frame rates, all
 * of them 0 for an empty list.
 */
#include "frame_stats.h"

#include <algorithm>
#include <cmath>

namespace bench {

double percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Four values at q 0.5 give rank 2 and so index 1, the lower of the middle two. A rank of 0 is
  // caught below, before the unsigned subtraction could wrap.
  const double rank = std::ceil(q * static_cast<double>(values.size()));
  const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

FrameSummary summarize(const std::vector<FrameTiming>& timings) {
  std::vector<double> frame, game, gpu, wait;
  double total = 0;
  for (const FrameTiming& t : timings) {
    frame.push_back(t.frame / 1e6);
    gpu.push_back(t.gpu / 1e6);
    wait.push_back(t.wait / 1e6);
    // The times are unsigned: a wait longer than its frame would wrap, so it counts as 0.
    game.push_back((t.frame > t.wait ? t.frame - t.wait : 0) / 1e6);
    total += t.frame / 1e6;
  }
  FrameSummary s;
  s.medianMs = percentile(frame, 0.5);
  s.p99Ms = percentile(frame, 0.99);
  s.fps = s.medianMs > 0 ? 1000.0 / s.medianMs : 0;
  s.meanFps = total > 0 ? 1000.0 * static_cast<double>(timings.size()) / total : 0;
  s.gameMedianMs = percentile(game, 0.5);
  s.gpuMedianMs = percentile(gpu, 0.5);
  s.waitMedianMs = percentile(wait, 0.5);
  return s;
}

}  // namespace bench
