/*
 * Checks that a frame's checksum equals zlib's CRC-32 over the visible colours in row order, and
 * that nothing else in the buffer changes it.
 */
#include "host/frame_checksum.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

uint32_t crcOf(const std::vector<uint8_t>& bytes) {
  return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
}

TEST(FrameChecksum, IsCrc32OfTheShownColoursAsLittleEndianWords) {
  const uint32_t words[2] = {0x00112233, 0x00445566};
  // Width 2, height 1, and 2 words from one row to the next.
  video::Frame frame{words, 2, 1, 2};
  EXPECT_EQ(host::frameChecksum(frame), crcOf({0x33, 0x22, 0x11, 0x00, 0x66, 0x55, 0x44, 0x00}));
}

TEST(FrameChecksum, IgnoresTheXByteAndTheRowPadding) {
  const uint32_t tight[4] = {0x00010203, 0x00040506, 0x00070809, 0x000a0b0c};
  // Rows of 3 words, 2 of them shown: the third and sixth are padding, and the top bytes of the
  // others differ from those in tight.
  const uint32_t padded[6] = {0xff010203, 0x7f040506, 0xdeadbeef, 0x01070809, 0x800a0b0c, 0x12345678};
  EXPECT_EQ(host::frameChecksum({tight, 2, 2, 2}), host::frameChecksum({padded, 2, 2, 3}));
}

TEST(FrameChecksum, TellsApartOneChangedPixelAndSwappedRows) {
  const uint32_t a[4] = {1, 2, 3, 4};
  const uint32_t oneChanged[4] = {1, 2, 3, 5};
  const uint32_t rowsSwapped[4] = {3, 4, 1, 2};
  uint32_t base = host::frameChecksum({a, 2, 2, 2});
  EXPECT_NE(base, host::frameChecksum({oneChanged, 2, 2, 2}));
  EXPECT_NE(base, host::frameChecksum({rowsSwapped, 2, 2, 2}));
}

}  // namespace
