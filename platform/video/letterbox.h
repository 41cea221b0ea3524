// Where the picture goes in a window of any size: as large as fits with its
// aspect kept, centred, the rest left black.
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

}  // namespace video
