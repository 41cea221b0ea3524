/*
 * Copies one frame of a pause and lends it out until the game's frames return. menuTold sets the
 * frame numbers that observe compares with each frame's number.
 */
#include "host/paused_picture.h"

#include <cstring>

namespace host {

void PausedPicture::menuTold(bool open, uint64_t presented) {
  if (open == open_) return;
  open_ = open;
  if (open) {
    keepFrame_ = presented + 1;
    holdUntil_ = kNever;
  } else {
    holdUntil_ = presented + 1;
  }
}

void PausedPicture::observe(const video::Frame& frame, uint64_t number) {
  if (number == keepFrame_) {
    pixels_.resize(size_t(frame.width) * frame.height);
    for (int y = 0; y < frame.height; ++y) {
      std::memcpy(&pixels_[size_t(y) * frame.width], frame.pixels + size_t(y) * frame.pitchWords,
                  size_t(frame.width) * 4);
    }
    frame_ = {pixels_.data(), frame.width, frame.height, frame.width};
    held_ = true;
    keepFrame_ = kNever;
  }
  // A close told after frame 20 sets holdUntil_ to 21, so frame 22 drops the picture.
  if (held_ && number > holdUntil_) {
    held_ = false;
    holdUntil_ = kNever;
    std::vector<uint32_t>().swap(pixels_);
  }
}

}  // namespace host
