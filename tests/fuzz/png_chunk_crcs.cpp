/*
 * Walks a PNG's chunks in place, stepping by each length field and recomputing every CRC it passes
 * with zlib.
 */
#include "png_chunk_crcs.h"

#include <zlib.h>

#include <cstddef>

namespace fuzzing {

namespace {

constexpr size_t kSignatureBytes = 8;

uint32_t readBigEndian(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

void writeBigEndian(uint32_t value, uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(value >> (24 - 8 * i));
}

}  // namespace

void repairChunkCrcs(std::vector<uint8_t>& png) {
  size_t at = kSignatureBytes;
  // A chunk: 4 bytes of length, 4 of type, the data, 4 of CRC over type and data.
  while (png.size() >= at + 12) {
    uint8_t* chunk = png.data() + at;
    const uint64_t length = readBigEndian(chunk);
    // The loop condition leaves at least 12 bytes here, so the subtraction cannot wrap. With 20
    // bytes in all, the first chunk has 20 - 8 - 12 = 0 bytes left for data, so only an empty one
    // passes.
    if (length > png.size() - at - 12) return;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk + 4, uInt(4 + length));
    writeBigEndian(uint32_t(crc), chunk + 8 + length);
    at += 12 + size_t(length);
  }
}

const std::vector<uint8_t>& repairedCopy(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> copy;
  copy.assign(data, data + size);
  repairChunkCrcs(copy);
  return copy;
}

}  // namespace fuzzing
