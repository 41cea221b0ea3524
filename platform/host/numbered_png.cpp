#include "host/numbered_png.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/png_file.h"

namespace host {

namespace {
constexpr unsigned kLastNumber = 999999;
}

NumberedPng::NumberedPng(std::string folder, std::string stem)
    : folder_(std::move(folder)), stem_(std::move(stem)) {}

std::optional<std::string> NumberedPng::write(const video::Frame& frame, std::string* error) {
  for (; next_ <= kLastNumber; ++next_) {
    std::string path = pathFor(next_);
    if (writePng(frame, path, WriteMode::NewFileOnly, error)) {
      ++next_;
      return path;
    }
    // Taken: try the next number. Anything else is a real failure.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
  }
  *error = folder_ + ": no free screenshot number left";
  return std::nullopt;
}

std::string NumberedPng::pathFor(unsigned number) const {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%04u.png", number);
  return (std::filesystem::path(folder_) / (stem_ + suffix)).string();
}

}  // namespace host
