#include "generic/texture.h"

#include <png.h>
#include <setjmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/gpu.h"
#include "generic/check.h"
#include "generic/rsxutil.h"

const uint8_t* seek = nullptr;
const uint8_t* seekend = nullptr;

namespace {

// What a decode holds while it runs: libpng's structures and the row
// buffer. A decode that stops releases them first, so that every stop
// leaves the same heap behind (the fuzz test goes on after each one).
png_structp decoderpng = NULL;
png_infop decoderinfo = NULL;
uint8_t* decoderrow = NULL;

void releasedecoder() {
  if (decoderpng) png_destroy_read_struct(&decoderpng, decoderinfo ? &decoderinfo : NULL, NULL);
  decoderpng = NULL;
  decoderinfo = NULL;
  free(decoderrow);
  decoderrow = NULL;
}

}  // namespace

// An assertion of the decoder: releases what the decode holds, then stops
// the program as GENERIC_ASSERT does.
#define DECODER_ASSERT(condition)                                                        \
  ((condition) ? static_cast<void>(0)                                                    \
               : (releasedecoder(), genericassertfail(#condition, __FILE__, __LINE__, __func__)))

void ReadDataFromMemory(png_struct_def* png_ptr, uint8_t* outBytes, size_t byteCountToRead) {
  if (seek == NULL) seek = static_cast<const uint8_t*>(png_get_io_ptr(png_ptr));
  // A truncated or damaged file must not make us read past its bytes.
  const size_t bytesleftinpng = static_cast<size_t>(seekend - seek);
  DECODER_ASSERT(byteCountToRead <= bytesleftinpng);
  for (size_t i = 0; i < byteCountToRead; ++i) outBytes[i] = seek[i];
  seek += byteCountToRead;
}

namespace {

// Reads the image row by row into A8R8G8B8 words, `toWord` making one word
// from each pixel's `bytesPerPixel` bytes.
template <class ToWord>
void parseRows(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr,
               size_t bytesPerPixel, ToWord toWord) {
  decoderrow = static_cast<uint8_t*>(malloc(png_get_rowbytes(png_ptr, info_ptr)));
  DECODER_ASSERT(decoderrow != NULL);
  for (uint32_t y = 0; y < height; ++y) {
    png_read_row(png_ptr, decoderrow, NULL);
    for (uint32_t x = 0; x < width; ++x) *dest++ = toWord(decoderrow + x * bytesPerPixel);
  }
  free(decoderrow);
  decoderrow = NULL;
}

}  // namespace

void parseRGBA(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr) {
  parseRows(dest, width, height, png_ptr, info_ptr, 4, [](const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  });
}

void parseRGB(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr) {
  // An image without alpha is opaque.
  parseRows(dest, width, height, png_ptr, info_ptr, 3, [](const uint8_t* p) {
    return 0xffu << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  });
}

namespace {

// Whether every chunk up to IEND lies within the size bytes: libpng sizes
// its buffers from the lengths the chunks claim, so a claim the file cannot
// back would cost that much memory before the reader stops at the end.
bool pngchunksinside(const uint8_t* png, size_t size) {
  size_t at = 8;  // past the signature
  while (size - at >= 8) {
    const uint8_t* chunk = png + at;
    const uint32_t length = uint32_t(chunk[0]) << 24 | uint32_t(chunk[1]) << 16 | uint32_t(chunk[2]) << 8 | chunk[3];
    // The length, the type, the data and the CRC.
    if (length > 0x7fffffff || size - at - 8 < uint64_t(length) + 4) return false;
    if (memcmp(chunk + 4, "IEND", 4) == 0) return true;
    at += 12 + size_t(length);
  }
  return false;
}

// Grey, grey with alpha and palette images.
[[noreturn]] void unsupportedpng() {
  releasedecoder();
  printf("Unsupported png type\n");
  fflush(stdout);
  abort();
}

}  // namespace

Image loadPng(const uint8_t* png, size_t size) {
  GENERIC_ASSERT(size >= 8);
  GENERIC_ASSERT(png_sig_cmp((png_bytep) png, 0, 8) == 0);
  GENERIC_ASSERT(pngchunksinside(png, size));

  // Created for the libpng that is linked: a fixed older version string
  // would make the creation fail.
  decoderpng = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  DECODER_ASSERT(decoderpng != NULL);
  decoderinfo = png_create_info_struct(decoderpng);
  DECODER_ASSERT(decoderinfo != NULL);
  png_structp png_ptr = decoderpng;
  png_infop info_ptr = decoderinfo;
  // A damaged image: libpng has printed its message and comes back here.
  if (setjmp(png_jmpbuf(png_ptr))) {
    releasedecoder();
    abort();
  }

  png_set_read_fn(png_ptr, const_cast<uint8_t*>(png), ReadDataFromMemory);
  seek = NULL;
  seekend = png + size;

  png_read_info(png_ptr, info_ptr);
  png_uint_32 width, height;
  int bitDepth, colorType;
  DECODER_ASSERT(png_get_IHDR(png_ptr, info_ptr, &width, &height, &bitDepth, &colorType, NULL, NULL, NULL) == 1);
  if (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA) unsupportedpng();
  // The row converters read whole rows of 8-bit channels in order.
  DECODER_ASSERT(bitDepth == 8);
  DECODER_ASSERT(png_get_interlace_type(png_ptr, info_ptr) == PNG_INTERLACE_NONE);
  DECODER_ASSERT(uint64_t(width) * height * 4 <= UINT32_MAX);

  uint32_t* buffer = static_cast<uint32_t*>(rsxMemAlign(16, width * height * 4));
  DECODER_ASSERT(buffer != NULL);
  if (colorType == PNG_COLOR_TYPE_RGB) parseRGB(buffer, width, height, png_ptr, info_ptr);
  else parseRGBA(buffer, width, height, png_ptr, info_ptr);
  releasedecoder();
  return Image{buffer, width, height};
}

void load_tex(uint32_t unit, uint32_t offset, uint32_t width, uint32_t height, uint32_t stride, uint32_t fmt,
              int32_t smooth) {
  realityTexture tex = {};
  tex.offset = offset;
  tex.format = fmt | 0x1a029;
  tex.wrap = 0x00010101;
  tex.enable = 0x80000000;
  tex.swizzle = 0xaae4;
  tex.filter = smooth ? 0x02023fd6 : 0x01013fd6;
  tex.width = static_cast<uint16_t>(width);
  tex.height = static_cast<uint16_t>(height);
  tex.stride = stride;
  realitySetTexture(context, unit, &tex);
}

void usetexture(Image image) {
  uint32_t tx_offset;
  GENERIC_ASSERT(realityAddressToOffset(image.data, &tx_offset) == 0);
  load_tex(0, tx_offset, image.width, image.height, image.width * 4, 0x500, 1);
}
