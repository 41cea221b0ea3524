/*
 * Finds a free file name by scanning the folder for the highest number under the stem and counting
 * up from there. The scan only gives a starting point; it is the exclusive create in writePng that
 * settles who gets a number. Nothing is remembered between calls, so each write scans again.
 */
#include "host/numbered_png.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/png_file.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// When the highest number taken is 999999, the loop in write() makes no try and the write fails.
constexpr unsigned kLastNumber = 999999;

// N of "<stem>-N.png", where N is all digits; 0 for any other name.
unsigned numberIn(std::string_view name, std::string_view stem) {
  constexpr std::string_view kSuffix = ".png";
  if (!name.starts_with(stem) || !name.ends_with(kSuffix)) return 0;
  name.remove_prefix(stem.size());
  name.remove_suffix(kSuffix.size());
  if (!name.starts_with('-')) return 0;
  name.remove_prefix(1);
  unsigned number = 0;
  // Leading zeros are fine, so "0042" reads as 42. A number too large for unsigned gives an error
  // status and counts as no number.
  auto [end, status] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (name.empty() || status != std::errc() || end != name.data() + name.size()) return 0;
  return number;
}

}  // namespace

NumberedPng::NumberedPng(std::string folder, std::string stem)
    : folder_(std::move(folder)), stem_(std::move(stem)) {}

unsigned NumberedPng::highestNumberTaken() const {
  unsigned highest = 0;
  std::error_code code;
  // With the error code a missing folder does not throw: the loop is skipped and the result is 0.
  for (fs::directory_iterator it(folder_, code), end; !code && it != end; it.increment(code)) {
    highest = std::max(highest, numberIn(it->path().filename().string(), stem_));
  }
  return highest;
}

std::optional<std::string> NumberedPng::write(const video::Frame& frame, std::string* error) {
  std::error_code code;
  fs::create_directories(folder_, code);
  if (code) {
    *error = folder_ + ": cannot create the folder: " + code.message();
    return std::nullopt;
  }
  // Another program may take the number between the look and the write:
  // then the next one is tried; an existing file is never replaced.
  for (unsigned number = highestNumberTaken() + 1; number <= kLastNumber; ++number) {
    std::string path = pathFor(number);
    if (writePng(frame, path, WriteMode::NewFileOnly, error)) return path;
    // If nothing exists at the path, the number was not the trouble, so other numbers would not
    // help; the reason from writePng stands.
    if (!fs::exists(path, code)) return std::nullopt;
  }
  *error = folder_ + ": no free screenshot number left";
  return std::nullopt;
}

std::string NumberedPng::pathFor(unsigned number) const {
  char suffix[16];
  // Four digits are a minimum: 7 gives -0007.png and 12345 gives -12345.png.
  std::snprintf(suffix, sizeof suffix, "-%04u.png", number);
  return (fs::path(folder_) / (stem_ + suffix)).string();
}

}  // namespace host
