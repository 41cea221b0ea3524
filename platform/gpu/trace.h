// The debug record of GPU calls (see console/gpu_debug.h).
#pragma once

#include <initializer_list>

namespace gpu {

bool traceEnabled();
void trace(const char* name, std::initializer_list<double> args);

}  // namespace gpu
