#include "host/frame_checksum.h"

#include <zlib.h>

#include <vector>

namespace host {

uint32_t frameChecksum(const video::Frame& frame) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<Bytef> row(static_cast<size_t>(frame.width > 0 ? frame.width : 0) * 4);
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* words = frame.pixels + static_cast<size_t>(y) * frame.pitchWords;
    for (int x = 0; x < frame.width; ++x) {
      uint32_t shown = words[x] & 0x00ffffffu;
      row[x * 4 + 0] = static_cast<Bytef>(shown);
      row[x * 4 + 1] = static_cast<Bytef>(shown >> 8);
      row[x * 4 + 2] = static_cast<Bytef>(shown >> 16);
      row[x * 4 + 3] = 0;
    }
    crc = crc32(crc, row.data(), static_cast<uInt>(row.size()));
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace host
