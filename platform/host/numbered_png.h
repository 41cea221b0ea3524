// Screenshots taken by key: numbered PNG files that never replace an
// earlier one, whatever is in the folder already.
#pragma once

#include <optional>
#include <string>

#include "video/display.h"

namespace host {

class NumberedPng {
 public:
  // Files are named <folder>/<stem>-0001.png, -0002.png, ...
  NumberedPng(std::string folder, std::string stem);

  // Writes the frame under the first free number from the last one used;
  // the path written, or null and a one-line reason.
  std::optional<std::string> write(const video::Frame& frame, std::string* error);

 private:
  std::string pathFor(unsigned number) const;

  std::string folder_;
  std::string stem_;
  unsigned next_ = 1;
};

}  // namespace host
