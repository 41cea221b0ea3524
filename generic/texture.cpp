#include "generic/texture.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

#include "console/gpu.h"
#include "generic/check.h"
#include "generic/rsxutil.h"

const uint8_t* seek = nullptr;
const uint8_t* seekend = nullptr;

void ReadDataFromMemory(png_struct_def* png_ptr, uint8_t* outBytes, size_t byteCountToRead) {
  if (seek == NULL) seek = static_cast<const uint8_t*>(png_get_io_ptr(png_ptr));
  // A truncated or damaged file must not make us read past its bytes.
  const size_t bytesleftinpng = static_cast<size_t>(seekend - seek);
  GENERIC_ASSERT(byteCountToRead <= bytesleftinpng);
  for (size_t i = 0; i < byteCountToRead; ++i) outBytes[i] = seek[i];
  seek += byteCountToRead;
}

namespace {

// Reads the image row by row into A8R8G8B8 words, `toWord` making one word
// from each pixel's `bytesPerPixel` bytes.
template <class ToWord>
void parseRows(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr,
               size_t bytesPerPixel, ToWord toWord) {
  uint8_t* row = static_cast<uint8_t*>(malloc(png_get_rowbytes(png_ptr, info_ptr)));
  GENERIC_ASSERT(row != NULL);
  for (uint32_t y = 0; y < height; ++y) {
    png_read_row(png_ptr, row, NULL);
    for (uint32_t x = 0; x < width; ++x) *dest++ = toWord(row + x * bytesPerPixel);
  }
  free(row);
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

// Grey, grey with alpha and palette images.
[[noreturn]] void unsupportedpng() {
  printf("Unsupported png type\n");
  fflush(stdout);
  abort();
}

}  // namespace

Image loadPng(const uint8_t* png, size_t size) {
  GENERIC_ASSERT(size >= 8);
  GENERIC_ASSERT(png_sig_cmp((png_bytep) png, 0, 8) == 0);

  // Created for the libpng that is linked: a fixed older version string
  // would make the creation fail.
  png_structp png_ptr = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  GENERIC_ASSERT(png_ptr != NULL);
  png_infop info_ptr = png_create_info_struct(png_ptr);
  GENERIC_ASSERT(info_ptr != NULL);

  png_set_read_fn(png_ptr, const_cast<uint8_t*>(png), ReadDataFromMemory);
  seek = NULL;
  seekend = png + size;

  png_read_info(png_ptr, info_ptr);
  png_uint_32 width, height;
  int bitDepth, colorType;
  GENERIC_ASSERT(png_get_IHDR(png_ptr, info_ptr, &width, &height, &bitDepth, &colorType, NULL, NULL, NULL) == 1);
  if (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA) unsupportedpng();
  // The row converters read whole rows of 8-bit channels in order.
  GENERIC_ASSERT(bitDepth == 8);
  GENERIC_ASSERT(png_get_interlace_type(png_ptr, info_ptr) == PNG_INTERLACE_NONE);
  GENERIC_ASSERT(uint64_t(width) * height * 4 <= UINT32_MAX);

  uint32_t* buffer = static_cast<uint32_t*>(rsxMemAlign(16, width * height * 4));
  GENERIC_ASSERT(buffer != NULL);
  if (colorType == PNG_COLOR_TYPE_RGB) parseRGB(buffer, width, height, png_ptr, info_ptr);
  else parseRGBA(buffer, width, height, png_ptr, info_ptr);
  png_destroy_read_struct(&png_ptr, &info_ptr, NULL);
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
