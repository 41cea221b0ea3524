// Build-time generator of Quillmere's sprite sheet without its glyphs: a
// 1024 x 1024 RGBA picture with every region where the game cuts it (see
// source/game/textures.h); the font's cells at (0, 320) are left empty for
// tools/fontatlas to fill afterwards.
//
//   quillmere_spritesheet OUT.png TITLE_FONT SMALL_FONT
//
// The picture is a pure function of this code and the two fonts.

#include <cstdio>
#include <string>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/png_file.h"

namespace {

struct Region {
  int x, y, width, height;
};

// Squeezes or copies the canvas into the region and finishes its edges.
void put(art::Image& sheet, const art::Image& canvas, const Region& r) {
  if (canvas.width == r.width && canvas.height == r.height) sheet::place(sheet, canvas, r.x, r.y);
  else sheet::placeSqueezed(sheet, canvas, r.x, r.y, r.width, r.height);
  sheet::bleedColors(sheet, r.x, r.y, r.width, r.height);
  sheet::clearEdge(sheet, r.x, r.y, r.width, r.height);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: quillmere_spritesheet OUT.png TITLE_FONT SMALL_FONT\n");
    return 2;
  }
  std::string error;
  auto title = art::FontFace::open(argv[2], error);
  auto small = title ? art::FontFace::open(argv[3], error) : nullptr;
  if (!small) {
    std::fprintf(stderr, "quillmere_spritesheet: %s\n", error.c_str());
    return 1;
  }
  art::Image sheet = art::makeImage(1024, 1024, 0);
  put(sheet, sheet::paintLogo(*title, *small), {0, 0, 448, 320});
  for (int i = 0; i < 6; ++i) put(sheet, sheet::paintFramedPicture(i), {448 + 192 * (i % 3), 320 * (i / 3), 192, 320});
  // Bubble blocks: their outer half is transparent by design, so they are
  // copied as they are.
  for (int c = 0; c < 3; ++c) {
    sheet::place(sheet, sheet::paintBubbleStyle(c), 128 * c, 544);
  }
  put(sheet, sheet::paintEpisodeTitle(*small), {128, 640, 512, 128});
  put(sheet, sheet::paintBunny(), {0, 768, 128, 256});
  put(sheet, sheet::paintBananaBall(), {128, 768, 256, 256});
  put(sheet, sheet::paintZebraBall(), {384, 768, 256, 256});
  if (!art::writePngFile(argv[1], sheet, error)) {
    std::fprintf(stderr, "quillmere_spritesheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
