/*
 * Builds PNG files in memory with libpng. encodePng checks the sample count against the layout,
 * then has libpng write header, palette and rows through a callback that appends to the returned
 * vector. encodeRgba unpacks colour words into bytes and goes through encodePng.
 */
#include "png_fixture.h"

#include <png.h>

#include <stdexcept>

namespace fixture {
namespace {

// libpng calls this many times per image, so the bytes are appended; the io pointer is the output
// vector set in encodePng.
void appendBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given explicitly because libpng's default flush would treat the io pointer as a FILE*.
void noFlush(png_structp) {}

size_t rowBytes(const PngLayout& layout) {
  int channels = 1;
  if (layout.colorType == PNG_COLOR_TYPE_RGB) channels = 3;
  if (layout.colorType == PNG_COLOR_TYPE_RGB_ALPHA) channels = 4;
  if (layout.colorType == PNG_COLOR_TYPE_GRAY_ALPHA) channels = 2;
  // Rows are padded to whole bytes: 5 pixels of 1 bit give (5 + 7) / 8 = 1 byte.
  return (size_t(layout.width) * channels * layout.bitDepth + 7) / 8;
}

}  // namespace

std::vector<uint8_t> encodePng(const PngLayout& layout) {
  if (layout.samples.size() != rowBytes(layout) * layout.height) throw std::invalid_argument("sample count");
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colorType,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (size_t i = 0; i + 2 < layout.palette.size(); i += 3)
    palette.push_back({layout.palette[i], layout.palette[i + 1], layout.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  const size_t stride = rowBytes(layout);
  // An interlaced image takes several passes, and each must be given all the rows; libpng picks
  // the pixels that belong to the pass.
  const int passes = layout.interlaced ? png_set_interlace_handling(png) : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (uint32_t y = 0; y < layout.height; ++y) {
      png_write_row(png, const_cast<uint8_t*>(layout.samples.data()) + y * stride);
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> encodeRgba(uint32_t width, uint32_t height, const std::vector<uint32_t>& words) {
  PngLayout layout;
  layout.width = width;
  layout.height = height;
  // PNG wants R, G, B, A in byte order, so alpha moves from the top of the word to the end:
  // 0xff102030 becomes 10 20 30 ff.
  for (uint32_t word : words) {
    layout.samples.push_back(uint8_t(word >> 16));
    layout.samples.push_back(uint8_t(word >> 8));
    layout.samples.push_back(uint8_t(word));
    layout.samples.push_back(uint8_t(word >> 24));
  }
  return encodePng(layout);
}

}  // namespace fixture
