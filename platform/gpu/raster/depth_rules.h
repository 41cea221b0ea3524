// Depth rules, shared by the SIMD spans and the per-pixel path:
// - window depth z is interpolated in float across the triangle;
// - with depth clamp off, a fragment is discarded unless 0 <= z <= 1
//   (NaN is discarded too); with clamp on, nothing is discarded by depth;
// - the 16-bit value is d = trunc(min(max(z, 0), 1) * 65535 + 0.5) in float,
//   where max(NaN, 0) is 0;
// - the test compares the fragment's d with the stored value (d OP stored)
//   as GL does; a passing fragment writes d if writes are on. With the test
//   off the depth buffer is neither read nor written.
#pragma once

#include <cstdint>

#include "gpu/raster/float_order.h"

namespace gpu {

struct DepthSettings {
  bool test = false;
  bool write = false;
  float low = 0.0f;   // fragments need low <= z <= high: [0, 1], or
  float high = 1.0f;  // [-inf, +inf] when depth is clamped
  bool passLess = false, passEqual = false, passGreater = false;
};

// What a draw does with depth: nothing (test off, depth clamped), discard
// outside [0, 1] only (test off, not clamped), or the full test.
enum class DepthMode { kNone, kRange, kTest };

inline DepthMode depthMode(const DepthSettings& depth) {
  if (depth.test) return DepthMode::kTest;
  return depth.low == 0.0f ? DepthMode::kRange : DepthMode::kNone;
}

inline bool depthInRange(const DepthSettings& depth, float z) { return z >= depth.low && z <= depth.high; }

inline uint32_t quantiseDepth(float z) {
  float clamped = minRule(maxRule(z, 0.0f), 1.0f);
  return static_cast<uint32_t>(static_cast<int32_t>(clamped * 65535.0f + 0.5f));
}

inline bool depthPasses(const DepthSettings& depth, uint32_t fragment, uint32_t stored) {
  if (fragment < stored) return depth.passLess;
  if (fragment == stored) return depth.passEqual;
  return depth.passGreater;
}

}  // namespace gpu
