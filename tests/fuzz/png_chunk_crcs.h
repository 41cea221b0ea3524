// The PNG fuzz target's one repair to its input: every chunk's CRC made to
// match the chunk. libpng stops at a CRC that does not match, and nearly
// every change the fuzzer makes to a chunk breaks its CRC; repaired, the
// change reaches the decoder behind the check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing {

// Rewrites the CRC of each whole chunk after the 8-byte signature (its
// length, type and data all inside the bytes), in order; the walk stops at
// the first chunk that is not whole, which is left as it is.
void repairChunkCrcs(std::vector<uint8_t>& png);

// A copy of the bytes, repaired, in a buffer that the next call reuses. The
// fuzz target takes it from here, so that the copy's code is not counted
// as the target's coverage either.
const std::vector<uint8_t>& repairedCopy(const uint8_t* data, size_t size);

}  // namespace fuzzing
