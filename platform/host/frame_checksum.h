// The checksum of a presented frame, as recordings and golden tests keep
// it: CRC-32 over the shown colour of every pixel (words & 0x00ffffff,
// as little-endian bytes), row by row from the top, padding excluded.
#pragma once

#include <cstdint>

#include "video/display.h"

namespace host {

uint32_t frameChecksum(const video::Frame& frame);

}  // namespace host
