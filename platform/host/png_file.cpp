#include "host/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/output_file.h"

namespace host {

namespace {

// Rows start pitchWords apart, so padding at their ends is left out. The shifts make the byte
// order the same on every host: 0x00ff8040 gives ff, 80, 40.
std::vector<uint8_t> rgbBytes(const video::Frame& frame) {
  std::vector<uint8_t> bytes(static_cast<size_t>(frame.width) * frame.height * 3);
  uint8_t* out = bytes.data();
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitchWords;
    for (int x = 0; x < frame.width; ++x) {
      *out++ = static_cast<uint8_t>(row[x] >> 16);
      *out++ = static_cast<uint8_t>(row[x] >> 8);
      *out++ = static_cast<uint8_t>(row[x]);
    }
  }
  return bytes;
}

std::string failure(const std::string& path, const char* reason) { return path + ": " + reason; }

bool writeRgb(const video::Frame& frame, FILE* file, std::string* reason) {
  std::vector<uint8_t> bytes = rgbBytes(frame);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_stdio(&image, file, 0, bytes.data(), 0, nullptr) != 0) return true;
  *reason = image.message;
  return false;
}

// A numbered screenshot: a file of its own, made by this write or not at all.
bool writeNewFile(const video::Frame& frame, const std::string& path, std::string* error) {
  // "x": fail rather than open a file that exists.
  FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) {
    *error = failure(path, std::strerror(errno));
    return false;
  }
  std::string reason = "cannot finish writing";
  bool written = writeRgb(frame, file, &reason);
  bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  *error = failure(path, reason.c_str());
  std::remove(path.c_str());  // made exclusively above: this write's own
  return false;
}

// The target gets the finished picture in one rename, or stays as it was.
bool replaceFile(const video::Frame& frame, const std::string& path, std::string* error) {
  if (!mayWriteOutput(path, error)) return false;
  std::string draft;
  FILE* file = createDraft(path, &draft, error);
  if (!file) return false;
  std::string reason = "cannot finish writing";
  bool written = writeRgb(frame, file, &reason);
  bool closed = closeDraft(file);
  if (written && closed && installDraft(draft, path, error)) return true;
  if (!written || !closed) *error = failure(path, reason.c_str());
  std::remove(draft.c_str());
  return false;
}

}  // namespace

bool writePng(const video::Frame& frame, const std::string& path, WriteMode mode,
              std::string* error) {
  if (frame.width <= 0 || frame.height <= 0 || !frame.pixels) {
    *error = failure(path, "the frame is empty");
    return false;
  }
  return mode == WriteMode::NewFileOnly ? writeNewFile(frame, path, error) : replaceFile(frame, path, error);
}

namespace {

// Reads an image begun by one of libpng's begin_read calls; frees it.
std::optional<PngPicture> finishRead(png_image& image, const std::string& name, std::string* error) {
  // BGRA bytes are A8R8G8B8 words on a little-endian host; spell the words
  // out so the result does not depend on byte order.
  image.format = PNG_FORMAT_BGRA;
  // The size macro depends on the format, so the format has to be set first.
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    *error = failure(name, image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  PngPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint8_t* p = &bytes[i * 4];
    // The bytes are blue, green, red, alpha: 40, 80, ff, ff become 0xffff8040.
    picture.pixels[i] = uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
  return picture;
}

}  // namespace

std::optional<PngPicture> readPng(const std::string& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *error = failure(path, image.message);
    return std::nullopt;
  }
  return finishRead(image, path, error);
}

std::optional<PngPicture> decodePng(const uint8_t* data, size_t size, const std::string& name,
                                    std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // With null data libpng is not called and image.message stays empty, hence the separate reason
  // below.
  if (!data || !png_image_begin_read_from_memory(&image, data, size)) {
    *error = failure(name, data ? image.message : "no data");
    return std::nullopt;
  }
  return finishRead(image, name, error);
}

}  // namespace host
