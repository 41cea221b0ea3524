/*
 * Counts go into plain thread-local arrays, so add() touches no shared memory, and flush() moves
 * them into atomic totals. A thread has to flush after its work, as report() flushes only the
 * thread that calls it.
 */
#include "gpu/raster/raster_stats.h"

#ifdef GPU_RASTER_STATS

#include <atomic>
#include <cstdio>

namespace gpu::stats {

namespace {

// Indexed by Counter, so the order must match the enum.
const char* const kNames[kCounters] = {"runs",           "triangles set up", "parts",          "parts hidden",
                                       "fragments covered", "fragments shaded", "fragments opaque", "pixels drawn",
                                       "pixels shaded once",  "pixels left"};

struct Totals {
  std::atomic<uint64_t> count[kCounters] = {};

  ~Totals() { print(); }

  void print() {
    uint64_t runs = count[kRuns].load();
    if (runs == 0) return;
    std::fprintf(stderr, "gpu stats over %llu runs, per run:", static_cast<unsigned long long>(runs));
    // Starts after kRuns, which is the divisor.
    for (int i = 1; i < kCounters; ++i) std::fprintf(stderr, " %s %.0f;", kNames[i], double(count[i].load()) / runs);
    std::fprintf(stderr, "\n");
    // Zeroed so that the next print, including the one at process end, covers only later runs.
    for (auto& c : count) c.store(0);
  }
};

Totals totals;
thread_local uint64_t local[kCounters] = {};

}  // namespace

void add(Counter counter, uint64_t amount) { local[counter] += amount; }

void report() {
  flush();
  totals.print();
}

void flush() {
  for (int i = 0; i < kCounters; ++i) {
    if (local[i] != 0) totals.count[i].fetch_add(local[i], std::memory_order_relaxed);
    local[i] = 0;
  }
}

}  // namespace gpu::stats

#endif
