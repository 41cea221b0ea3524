#include "host/gpu_threads.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace host {

int gpuThreadsFor(int processors) { return std::clamp(processors, 1, kDefaultGpuThreadsCap); }

int defaultGpuThreads() {
#if defined(__EMSCRIPTEN__)
  // A page knows only how many processors the browser reports.
  return gpuThreadsFor(int(std::thread::hardware_concurrency()));
#else
  // The processors this process may run on (taskset, a container's share),
  // else all the machine has.
  cpu_set_t set;
  CPU_ZERO(&set);
  int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                                : int(std::thread::hardware_concurrency());
  return gpuThreadsFor(processors);
#endif
}

}  // namespace host
