// The black of the cleared frame showing through a hole in the scene: the
// near-black pixels connected to the picture's bottom edge. A camera inside
// a building block or under the street shows it along the bottom; the sky,
// also black, hangs from the top and rarely reaches down.
#pragma once

#include <cstdint>

#include "video/display.h"

namespace bench {

// A pixel whose red, green and blue are each at most this counts as black.
constexpr uint32_t kNearBlack = 8;

// Pixels of the near-black region that touches the bottom row (4-connected).
uint64_t blackFromBottom(const video::Frame& picture);

}  // namespace bench
