// The PNG decoder on small images made here: what it decodes, and how it
// stops on what it cannot.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console/gpu_debug.h"
#include "generic/texture.h"
#include "png_fixture.h"

namespace {

using fixture::encodePng;
using fixture::encodeRgba;
using fixture::PngLayout;

class TextureDecode : public testing::Test {
 protected:
  void SetUp() override {
    // In this style a death test runs the test program again for the child process, so SetUp()
    // runs there as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    gpuResetForTests();
  }
};

// Reads the image as tightly packed rows, with no padding between them. The cast makes the product
// a size_t, so it cannot wrap at 32 bits.
std::vector<uint32_t> texels(const Image& image) {
  return std::vector<uint32_t>(image.data, image.data + size_t(image.width) * image.height);
}

TEST_F(TextureDecode, RgbaPixelsBecomeArgbWordsLeftToRight) {
  PngLayout layout;
  layout.width = 2;
  // The file stores R, G, B, A, and alpha moves to the top byte: 1, 2, 3, 4 becomes 0x04010203.
  layout.samples = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<uint8_t> png = encodePng(layout);
  const Image image = loadPng(png.data(), png.size());
  EXPECT_EQ(image.width, 2u);
  EXPECT_EQ(image.height, 1u);
  EXPECT_EQ(texels(image), (std::vector<uint32_t>{0x04010203, 0x08050607}));
}

TEST_F(TextureDecode, RowsRunFromTheTopRow) {
  // Some words are partly or fully transparent. Their colours must come back unchanged, so the
  // decoder may not multiply them by alpha or clear them.
  const std::vector<uint32_t> words = {0xff000001, 0xff000002, 0xff000003, 0x80000004, 0x00000005, 0x7f7f7f06};
  const std::vector<uint8_t> png = encodeRgba(2, 3, words);
  const Image image = loadPng(png.data(), png.size());
  EXPECT_EQ(texels(image), words);
}

TEST_F(TextureDecode, RgbImagesAreOpaque) {
  PngLayout layout;
  layout.width = 3;
  layout.colorType = PNG_COLOR_TYPE_RGB;
  layout.samples = {1, 2, 3, 0, 0, 0, 255, 254, 253};
  const std::vector<uint8_t> png = encodePng(layout);
  const Image image = loadPng(png.data(), png.size());
  EXPECT_EQ(texels(image), (std::vector<uint32_t>{0xff010203, 0xff000000, 0xfffffefd}));
}

TEST_F(TextureDecode, LargeImageDecodesCompletelyIntoAlignedGpuMemory) {
  const uint32_t size = 1024;
  std::vector<uint32_t> words(size * size);
  for (uint32_t y = 0; y < size; ++y)
    for (uint32_t x = 0; x < size; ++x)
      words[y * size + x] = (x + y) << 24 | (x & 0xff) << 16 | (y & 0xff) << 8 | (x >> 8) << 2 | (y >> 8);
  const std::vector<uint8_t> png = encodeRgba(size, size, words);
  const Image image = loadPng(png.data(), png.size());
  ASSERT_EQ(image.width, size);
  ASSERT_EQ(image.height, size);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(image.data) % 16, 0u);
  const uint8_t* base = gpuMemoryBase();
  const auto* texelStart = reinterpret_cast<const uint8_t*>(image.data);
  EXPECT_GE(texelStart, base);
  // The end of the texels is checked too: an aligned start inside GPU memory would not prove that
  // all 4 MiB fit.
  EXPECT_LE(texelStart + size * size * 4, base + gpuMemorySize());
  EXPECT_TRUE(texels(image) == words);
  EXPECT_EQ(image.data[1000 * 1024 + 3], words[1000 * 1024 + 3]);
}

TEST_F(TextureDecode, TwoLoadsDecodeIndependently) {
  const std::vector<uint8_t> first = encodeRgba(1, 1, {0x11223344});
  const std::vector<uint8_t> second = encodeRgba(2, 1, {0x55667788, 0x99aabbcc});
  const Image a = loadPng(first.data(), first.size());
  const Image b = loadPng(second.data(), second.size());
  // Read only after the second load, so a decoder that reused its output buffer would fail here.
  EXPECT_EQ(texels(a), (std::vector<uint32_t>{0x11223344}));
  EXPECT_EQ(texels(b), (std::vector<uint32_t>{0x55667788, 0x99aabbcc}));
  EXPECT_NE(a.data, b.data);
}

TEST_F(TextureDecode, ArrayOverloadTakesTheArraysLength) {
  const std::vector<uint8_t> bytes = encodeRgba(1, 1, {0x01020304});
  static uint8_t array[256];
  // Has to come before the copy, which would otherwise write past the array if the encoded file
  // grew.
  ASSERT_LE(bytes.size(), sizeof array);
  std::copy(bytes.begin(), bytes.end(), array);
  // Trailing bytes after IEND are never read.
  const Image image = loadPng(array);
  EXPECT_EQ(texels(image), (std::vector<uint32_t>{0x01020304}));
}

// Runs the statement with the standard output joined to the error stream,
// so that a death test also sees the status line printed before dying.
#define WITH_STDOUT_ON_STDERR(statement) \
  do {                                    \
    dup2(2, 1);                           \
    statement;                            \
  } while (0)

TEST_F(TextureDecode, StopsOnWhatItCannotDecode) {
  PngLayout palette;
  palette.colorType = PNG_COLOR_TYPE_PALETTE;
  palette.width = 2;
  palette.samples = {0, 1};
  palette.palette = {255, 0, 0, 0, 255, 0};
  PngLayout smallPalette = palette;
  smallPalette.bitDepth = 4;
  // At 4 bits per sample one byte holds both pixels: index 0 in the upper half, index 1 in the
  // lower.
  smallPalette.samples = {0x01};
  PngLayout grey;
  grey.colorType = PNG_COLOR_TYPE_GRAY;
  grey.samples = {7};
  PngLayout greyAlpha;
  greyAlpha.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
  greyAlpha.samples = {7, 8};
  PngLayout interlaced;
  interlaced.width = interlaced.height = 4;
  interlaced.interlaced = true;
  interlaced.samples.assign(4 * 4 * 4, 9);
  PngLayout deep;
  deep.bitDepth = 16;
  // One pixel of four channels at two bytes each.
  deep.samples.assign(8, 1);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // The messages are regular expressions matched against the output, and several quote the text of
  // an assertion, so rewording that condition in the decoder breaks the case. The 64 bytes of 'x'
  // are long enough to get past the size check and reach the signature check; the three-byte input
  // must stop at the size check, before eight bytes are compared.
  const Case cases[] = {
      {"palette", encodePng(palette), "Unsupported png type"},
      {"4-bit palette", encodePng(smallPalette), "Unsupported png type"},
      {"grey", encodePng(grey), "Unsupported png type"},
      {"grey with alpha", encodePng(greyAlpha), "Unsupported png type"},
      {"interlaced", encodePng(interlaced), "png_get_interlace_type.* == PNG_INTERLACE_NONE"},
      {"16 bits per channel", encodePng(deep), "Assertion `bitDepth == 8' failed"},
      {"not a PNG", std::vector<uint8_t>(64, 'x'),
       "loadPng: Assertion `png_sig_cmp\\(\\(png_bytep\\) png, 0, 8\\) == 0' failed"},
      {"shorter than a signature", {0x89, 'P', 'N'}, "Assertion `size >= 8' failed"},
  };
  for (const Case& c : cases) {
    EXPECT_DEATH(WITH_STDOUT_ON_STDERR(loadPng(c.bytes.data(), c.bytes.size())), c.message) << c.name;
  }
}

TEST_F(TextureDecode, TruncatedFileStopsBeforeDecoding) {
  const std::vector<uint8_t> whole = encodeRgba(16, 16, std::vector<uint32_t>(256, 0xff336699));
  // The cuts fall after the 8-byte signature, inside the header chunk, right after it (8 + 25 =
  // 33), midway, and one byte before the end. At 33 no chunk is cut, but the end chunk is absent;
  // at the last cut only the final checksum byte is gone.
  for (size_t keep : {size_t(8), size_t(20), size_t(33), whole.size() / 2, whole.size() - 1}) {
    // A copy of exactly the kept length, so reading past it would leave the buffer.
    const std::vector<uint8_t> truncated(whole.begin(), whole.begin() + keep);
    EXPECT_DEATH(loadPng(truncated.data(), truncated.size()),
                 "loadPng: Assertion `pngchunksinside\\(png, size\\)' failed")
        << keep << " bytes kept";
  }
}

// A chunk of the file: its length, type and data, and a CRC (not checked
// before the length is).
std::vector<uint8_t> chunk(uint32_t length, const char* type, std::vector<uint8_t> data) {
  // The length is written big-endian and is independent of the data's size, so a test can claim
  // more than it supplies.
  std::vector<uint8_t> bytes = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  bytes.insert(bytes.end(), 4, 0);
  return bytes;
}

TEST_F(TextureDecode, AChunkLongerThanTheFileStopsBeforeAnyAllocation) {
  const std::vector<uint8_t> whole = encodeRgba(2, 2, std::vector<uint32_t>(4, 0xff000000));
  // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum 4.
  const std::vector<uint8_t> signatureAndHeader(whole.begin(), whole.begin() + 33);
  struct Case {
    const char* name;
    std::vector<uint8_t> after;  // what follows the header chunk
  };
  // The length 0x80000000 is one more than PNG allows and would turn negative in a signed 32-bit
  // integer. The third case claims 5 + 12 = 17 bytes but has 16. In the last one the chunk fits
  // completely, and only the closing IEND is absent.
  const Case cases[] = {
      // 45 bytes whose text chunk claims a GiB.
      {"text chunk of a GiB", std::vector<uint8_t>{0x40, 0, 0, 0, 't', 'E', 'X', 't', 'k', 'e', 'y', 0}},
      {"length past 2^31", chunk(0x80000000u, "tEXt", {})},
      {"data one byte short", [] {
         std::vector<uint8_t> text = chunk(5, "tEXt", {'a', 0, 'b', 'c', 'd'});
         text.pop_back();
         return text;
       }()},
      {"no end chunk", chunk(1, "tEXt", {'a'})},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = signatureAndHeader;
    bytes.insert(bytes.end(), c.after.begin(), c.after.end());
    EXPECT_DEATH(loadPng(bytes.data(), bytes.size()), "loadPng: Assertion `pngchunksinside\\(png, size\\)' failed")
        << c.name;
  }
}

TEST_F(TextureDecode, DamagedDataEndsWithLibpngsMessage) {
  std::vector<uint8_t> damaged = encodeRgba(8, 8, std::vector<uint32_t>(64, 0xff102030));
  // Flip a byte of the IDAT chunk's data: its checksum no longer matches.
  const size_t idat = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1) -
                      damaged.begin();
  // A search without a match gives the vector's size, so this stops the test before it writes out
  // of range.
  ASSERT_LT(idat, damaged.size());
  // Skips the four type letters and changes the third data byte. Lengths and chunk order stay
  // intact, so the check of the chunk bounds passes and libpng itself has to report the damage.
  damaged[idat + 6] ^= 0xff;
  EXPECT_DEATH(loadPng(damaged.data(), damaged.size()), "libpng error");
}

}  // namespace
