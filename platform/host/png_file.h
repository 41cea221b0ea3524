// Frames as PNG files: screenshots, replay mismatches, golden references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "video/display.h"

namespace host {

enum class WriteMode { Replace, NewFileOnly };

// Writes the frame as an 8-bit RGB PNG (the X byte is not shown, so it is
// not kept). Replace writes a draft beside the path and renames it over
// (output_file.h): only a regular file or a link is replaced, anything else
// is refused, and a failed write leaves the path as it was. With NewFileOnly
// an existing file is never touched and the write fails. False and a
// one-line reason on failure.
bool writePng(const video::Frame& frame, const std::string& path, WriteMode mode,
              std::string* error);

// A decoded PNG as X8R8G8B8 words (X = alpha, 255 where the file has none),
// rows top to bottom without gaps.
struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  video::Frame frame() const { return {pixels.data(), width, height, width}; }
};

std::optional<PngPicture> readPng(const std::string& path, std::string* error);

// The same from a PNG file's bytes in memory; name says what they are in
// the reason given on failure.
std::optional<PngPicture> decodePng(const uint8_t* data, size_t size, const std::string& name,
                                    std::string* error);

}  // namespace host
