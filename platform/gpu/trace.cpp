#include "gpu/trace.h"

#include <utility>

#include "console/gpu_debug.h"

namespace {
bool enabled = false;
std::vector<GpuTraceCall> calls;
}  // namespace

namespace gpu {

bool traceEnabled() { return enabled; }

void trace(const char* name, std::initializer_list<double> args) {
  if (enabled) calls.push_back({name, std::vector<double>(args)});
}

}  // namespace gpu

void gpuTraceEnable(bool enable) { enabled = enable; }

std::vector<GpuTraceCall> gpuTraceTake() { return std::exchange(calls, {}); }
