/*
 * Collects GPU calls in one process-wide list; taking the record hands it over and leaves an empty
 * list, with recording still on or off as before.
 */
#include "gpu/trace.h"

#include <utility>

#include "console/gpu_debug.h"

namespace {
std::vector<GpuTraceCall> calls;
}  // namespace

namespace gpu {

bool traceOn = false;

void recordCall(const char* name, std::initializer_list<double> args) {
  calls.push_back({name, std::vector<double>(args)});
}

}  // namespace gpu

void gpuTraceEnable(bool enable) { gpu::traceOn = enable; }

std::vector<GpuTraceCall> gpuTraceTake() { return std::exchange(calls, {}); }
