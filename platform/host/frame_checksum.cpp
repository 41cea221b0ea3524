#include "host/frame_checksum.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <vector>

namespace host {

namespace {

// One row's shown colours as the checksum reads them: little-endian words
// with the top byte cleared. On a little-endian host that is the words
// themselves, masked; elsewhere the bytes are laid out one by one.
void shownRow(const uint32_t* words, int width, Bytef* out) {
  if constexpr (std::endian::native == std::endian::little) {
    for (int x = 0; x < width; ++x) {
      uint32_t shown = words[x] & 0x00ffffffu;
      std::memcpy(out + x * 4, &shown, 4);
    }
  } else {
    for (int x = 0; x < width; ++x) {
      uint32_t shown = words[x] & 0x00ffffffu;
      out[x * 4 + 0] = static_cast<Bytef>(shown);
      out[x * 4 + 1] = static_cast<Bytef>(shown >> 8);
      out[x * 4 + 2] = static_cast<Bytef>(shown >> 16);
      out[x * 4 + 3] = 0;
    }
  }
}

}  // namespace

uint32_t frameChecksum(const video::Frame& frame) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<Bytef> row(static_cast<size_t>(frame.width > 0 ? frame.width : 0) * 4);
  for (int y = 0; y < frame.height; ++y) {
    shownRow(frame.pixels + static_cast<size_t>(y) * frame.pitchWords, frame.width, row.data());
    crc = crc32(crc, row.data(), static_cast<uInt>(row.size()));
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace host
