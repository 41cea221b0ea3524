/*
 * Moves pictures between PNG files and Image through libpng. Reading asks libpng to turn whatever
 * the file holds into 8-bit RGBA, decodes it into a byte buffer and then packs each pixel into a
 * word; writing does the reverse, one row at a time. Both directions pass the caller's error
 * string to libpng as its error pointer, so a failure deep inside the library comes back as text
 * through the setjmp block.
 */
#include "tools/artkit/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "tools/artkit/color.h"

namespace art {
namespace {

// Lets unique_ptr close the file on every return path, the ones after a longjmp included.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp; this turns its message into our error text.
void onPngError(png_structp png, png_const_charp message) {
  // This pointer is the &error given to the create call, so that string must outlive the png
  // struct.
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  // libpng requires that an error handler does not return; the jump lands in the setjmp block of
  // the function in progress.
  png_longjmp(png, 1);
}
// Warnings are dropped so that they neither reach stderr nor overwrite the error text.
void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool readPngFile(const std::string& path, Image& image, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures: png null, or png made but info not. The destroy call copes with either.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  // Everything with a destructor lives outside the setjmp scope.
  std::vector<uint8_t> rows;
  std::vector<png_bytep> rowPointers;
  // Reached a second time, with a nonzero value, when onPngError jumps; error then holds libpng's
  // message and gets the path put in front.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": " + error;
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // The transforms are only requested here. Expand widens palette and low-bit grey images and
  // turns a transparency chunk into alpha; add_alpha then gives opaque 0xff to images that still
  // have none.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Has to follow the transform requests, as it makes info describe the converted rows: four bytes
  // per pixel, the size the buffer below counts on.
  png_read_update_info(png, info);
  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  rows.resize(static_cast<size_t>(width) * height * 4);
  rowPointers.resize(height);
  for (int y = 0; y < height; ++y) rowPointers[y] = rows.data() + static_cast<size_t>(y) * width * 4;
  png_read_image(png, rowPointers.data());
  png_destroy_read_struct(&png, &info, nullptr);

  // The caller's image is replaced only once decoding has succeeded, so a failed read leaves it as
  // it was.
  image = makeImage(width, height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* p = &rows[i * 4];
    image.pixels[i] = argb(p[3], p[0], p[1], p[2]);
  }
  return true;
}

bool writePngFile(const std::string& path, const Image& image, std::string& error) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot create " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path + ": " + error;
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t c = image.at(x, y);
      uint8_t* p = &row[static_cast<size_t>(x) * 4];
      p[0] = redOf(c), p[1] = greenOf(c), p[2] = blueOf(c), p[3] = alphaOf(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only now, so a full disk can show up here. The closer
  // ignores fclose's result.
  if (std::fflush(file.get()) != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace art
