// The game's picture while the system menu is open. The frames of a pause
// are the console's overlay on a black screen, not the game: the game is
// told the menu has opened in the event check after frame N, steps and
// draws once more in frame N + 1, and from then on its state stands still
// while the overlay is drawn. Frame N + 1 is the paused game as it stands,
// and stays the picture until the game's frames run again: one frame after
// the menu has closed (frame M + 1 for a close told after frame M).
// A screenshot taken by key in that time is of this picture.
#pragma once

#include <cstdint>
#include <vector>

#include "video/display.h"

namespace host {

class PausedPicture {
 public:
  // Whether the menu is open as the game sees it after the event check
  // that followed `presented` frames: the last open or close told in that
  // check, which is all the game keeps of it.
  void menuTold(bool open, uint64_t presented);

  // Every presented frame, in order: keeps the one that is the paused
  // game's picture, and lets it go once the game's frames are back.
  void observe(const video::Frame& frame, uint64_t number);

  // The paused game's picture, or null while the frames are the game's.
  const video::Frame* picture() const { return held_ ? &frame_ : nullptr; }

 private:
  static constexpr uint64_t kNever = UINT64_MAX;

  uint64_t keepFrame_ = kNever;  // the frame to keep when it comes
  uint64_t holdUntil_ = kNever;  // the last frame that may be the overlay's
  bool open_ = false;
  bool held_ = false;
  std::vector<uint32_t> pixels_;
  video::Frame frame_{};
};

}  // namespace host
