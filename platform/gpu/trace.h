// The debug record of GPU calls (see console/gpu_debug.h).
#pragma once

#include <initializer_list>

namespace gpu {

// Whether calls are being recorded; read inline, so a call made every
// vertex costs one test while recording is off.
extern bool traceOn;

void recordCall(const char* name, std::initializer_list<double> args);

inline void trace(const char* name, std::initializer_list<double> args) {
  if (traceOn) recordCall(name, args);
}

}  // namespace gpu
