/*
 * Checks how the number of GPU threads follows the processors: at least 1, at most 8, and counted
 * from the affinity mask, which the second test narrows and then restores.
 */
#include "host/gpu_threads.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

TEST(GpuThreads, OnePerProcessorUpToTheCap) {
  struct Case {
    int processors, threads;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 6}, {8, 8}, {9, 8}, {64, 8}, {-1, 1}};
  for (const Case& c : cases) EXPECT_EQ(host::gpuThreadsFor(c.processors), c.threads) << c.processors;
}

// Held to one processor (as by taskset), the process gets one GPU thread.
TEST(GpuThreads, TheDefaultFollowsTheProcessorsThisProcessMayUse) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  int held = host::defaultGpuThreads();
  // Restored before the results are compared; the last check needs the full mask back.
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(held, 1);
  EXPECT_EQ(host::defaultGpuThreads(), host::gpuThreadsFor(CPU_COUNT(&all)));
}

}  // namespace
