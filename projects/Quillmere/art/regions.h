// The painters of the sprite sheet's regions. Each returns a canvas: either
// of its region's own size (sprites that turn, and the bubble tiles), or at
// its on-screen proportions, kScreenStretch times wider, to be squeezed in.
#pragma once

#include "tools/artkit/font_face.h"
#include "tools/artkit/image.h"

namespace sheet {

// One bubble style's block of 4 x 3 tiles of 32 x 32 (128 x 96): a rounded
// panel whose outline runs through the middle of the edge tiles, so the
// frame's outer half is transparent; columns 1 and 2 are the same.
art::Image paintBubbleStyle(int style);

art::Image paintBananaBall();  // 256 x 256
art::Image paintZebraBall();   // 256 x 256
art::Image paintBunny();       // canvas for 128 x 256

// Six framed pictures (canvases for 192 x 320), in index order.
art::Image paintFramedPicture(int index);

art::Image paintLogo(art::FontFace& title, art::FontFace& small);  // canvas for 448 x 320
art::Image paintEpisodeTitle(art::FontFace& face);                  // canvas for 512 x 128

}  // namespace sheet
