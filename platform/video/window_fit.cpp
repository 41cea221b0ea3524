/*
 * Takes the frame's borders off the usable area, fits the mode's picture into the remaining room
 * and centres it there.
 */
#include "video/window_fit.h"

#include <algorithm>

#include "video/letterbox.h"

namespace video {

ScreenRect fitWindow(int modeWidth, int modeHeight, const ScreenRect& usable, const FrameBorders& borders) {
  int roomWidth = std::max(usable.width - borders.left - borders.right, 1);
  int roomHeight = std::max(usable.height - borders.top - borders.bottom, 1);
  PictureRect size = fitPicture(modeWidth, modeHeight, std::min(modeWidth, roomWidth),
                                std::min(modeHeight, roomHeight), false);
  // With x 0, width 1920 and side borders of 5, a 1280-wide picture starts at 5 + 630 / 2 = 320.
  return {usable.x + borders.left + (roomWidth - size.width) / 2,
          usable.y + borders.top + (roomHeight - size.height) / 2, size.width, size.height};
}

}  // namespace video
