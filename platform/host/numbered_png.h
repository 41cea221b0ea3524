// Screenshots taken by key: numbered PNG files in a folder of their own,
// each one past the highest number there. Gaps left by deleted files are
// never filled and no file is ever replaced; only what is in the folder
// counts, so the number of the highest file, once deleted, comes back.
#pragma once

#include <optional>
#include <string>

#include "video/display.h"

namespace host {

class NumberedPng {
 public:
  // Files are named <folder>/<stem>-0001.png, -0002.png, ...; the folder
  // is made (with its parents) at the first write.
  NumberedPng(std::string folder, std::string stem);

  // Writes the frame as the next number; the path written, or null and a
  // one-line reason.
  std::optional<std::string> write(const video::Frame& frame, std::string* error);

  // The highest number that a file <stem>-N.png in the folder carries, 0
  // when there is none.
  unsigned highestNumberTaken() const;

 private:
  std::string pathFor(unsigned number) const;

  std::string folder_;
  std::string stem_;
};

}  // namespace host
