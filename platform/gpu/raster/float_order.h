// min and max of floats as the x86 min/max instructions compute them: the
// second operand is the result when the comparison is false (also for NaN),
// so the per-pixel path and the SIMD path clamp alike.
#pragma once

namespace gpu {

inline float minRule(float a, float b) { return a < b ? a : b; }
inline float maxRule(float a, float b) { return a > b ? a : b; }

}  // namespace gpu
