// Reading and writing PNG files for the art tools. Written files are RGBA,
// 8 bits per channel, non-interlaced, with no time stamp or text chunk, so
// the same picture always gives the same bytes.
#pragma once

#include <string>

#include "tools/artkit/image.h"

namespace art {

// Reads any PNG libpng understands, converted to 8-bit RGBA. On failure
// returns false with a one-line reason in error.
bool readPngFile(const std::string& path, Image& image, std::string& error);

bool writePngFile(const std::string& path, const Image& image, std::string& error);

}  // namespace art
