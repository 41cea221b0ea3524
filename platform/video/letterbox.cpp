/*
 * Computes the picture's centred rectangle and the bars around it, in whole pixels. fitPicture()
 * tries a whole factor first if asked, and otherwise scales until one side fills the area.
 */
#include "video/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace video {

namespace {

PictureRect centred(int width, int height, int areaWidth, int areaHeight) {
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

// Largest size of the picture's aspect inside the area, rounded to pixels.
PictureRect fitted(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight) {
  // Cross-multiplying compares the aspects without division, in 64 bits so the products cannot
  // overflow. For 1280 x 720 in 1000 x 1000, 720000 <= 1280000, so the width is filled and the
  // height is (720000 + 640) / 1280 = 563.
  int64_t widthBound = int64_t{areaWidth} * pictureHeight;
  int64_t heightBound = int64_t{areaHeight} * pictureWidth;
  if (widthBound <= heightBound) {
    int height = static_cast<int>((widthBound + pictureWidth / 2) / pictureWidth);
    return centred(areaWidth, std::max(height, 1), areaWidth, areaHeight);
  }
  int width = static_cast<int>((heightBound + pictureHeight / 2) / pictureHeight);
  return centred(std::max(width, 1), areaHeight, areaWidth, areaHeight);
}

}  // namespace

PictureRect fitPicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                       bool integerScale) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  if (integerScale) {
    // Integer division rounds down, so 0 means the picture is larger than the area in some
    // direction.
    int factor = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
    if (factor >= 1) {
      return centred(pictureWidth * factor, pictureHeight * factor, areaWidth, areaHeight);
    }
  }
  return fitted(pictureWidth, pictureHeight, areaWidth, areaHeight);
}

LetterboxBars letterboxBars(const PictureRect& picture, int areaWidth, int areaHeight) {
  int right = picture.x + picture.width;
  int bottom = picture.y + picture.height;
  // The side bars span only the picture's rows, so no bar overlaps the ones above and below.
  const PictureRect candidates[] = {{0, 0, areaWidth, picture.y},
                                    {0, bottom, areaWidth, areaHeight - bottom},
                                    {0, picture.y, picture.x, picture.height},
                                    {right, picture.y, areaWidth - right, picture.height}};
  LetterboxBars bars;
  for (const PictureRect& rect : candidates) {
    if (rect.width > 0 && rect.height > 0) bars.rects[bars.count++] = rect;
  }
  return bars;
}

}  // namespace video
