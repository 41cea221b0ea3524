// Where the picture goes in a window of any size: as large as fits with its
// aspect kept, centred, the rest left black (the bars).
#pragma once

namespace video {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// With integerScale the picture is enlarged by a whole factor only (sharp
// pixels), unless even factor 1 does not fit: then it is fitted as usual.
PictureRect fitPicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                       bool integerScale);

// The parts of the area the picture leaves uncovered, none of them empty:
// above, below, left and right of it, in that order.
struct LetterboxBars {
  PictureRect rects[4];
  int count = 0;
};
LetterboxBars letterboxBars(const PictureRect& picture, int areaWidth, int areaHeight);

}  // namespace video
