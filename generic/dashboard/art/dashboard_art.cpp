// Generator of the overlay image (512 x 512): two fonts of 16 x 6 cells of
// 32 x 32 texels for the characters 32 to 127 (font 0 at rows 0 to 191, a
// dark outline set; font 1 at rows 192 to 383, a light fill set drawn over
// it), and the framework's logo in rows 384 to 511. This file is the art's
// source: change it and rebuild to change the picture.
//
//   dashboard_art OUTPUT.png [MONO_BOLD_FONT BOLD_FONT]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/artkit/color.h"
#include "tools/artkit/font_face.h"
#include "tools/artkit/glyph_atlas.h"
#include "tools/artkit/png_file.h"
#include "tools/artkit/shapes.h"
#include "tools/artkit/text_line.h"

namespace {

constexpr int kSize = 512;
constexpr int kLogoTop = 384;
constexpr int kLogoHeight = 128;

constexpr uint32_t kInk = 0xff0a1024;        // outlines
constexpr uint32_t kGlyphLight = 0xfff2f5ff;  // the version line's letters
constexpr uint32_t kTagline = 0xff8ea6c8;

// The overlay's text steps 0.3 of a glyph's width, so the glyphs are narrow.
art::GlyphLook overlayFontLook(art::GlyphStyle style) {
  art::GlyphLook look;
  look.style = style;
  look.fillColor = kGlyphLight;
  look.outlineColor = kInk;
  look.outlineWidth = 2.5;
  look.advance = 0.3;
  look.padding = 1.0;
  return look;
}

void drawFonts(art::Image& image, art::FontFace& mono) {
  art::AtlasLayout layout;  // 16 x 6 cells of 32 x 32, 1 texel border
  layout.borderX = layout.borderY = 1;
  art::renderAtlas(image, mono, layout, overlayFontLook(art::GlyphStyle::Outline));
  layout.originY = 192;
  art::renderAtlas(image, mono, layout, overlayFontLook(art::GlyphStyle::Fill));
}

// The emblem: four rounded tiles, one per game, in a 2 x 2 block.
void drawEmblem(art::Image& image, int left, int top, int size) {
  const uint32_t tiles[4][2] = {{0xffff7a6b, 0xffc8323c},   // top and bottom colour of each tile
                                {0xff6fd3ff, 0xff2371c8},
                                {0xffffe07a, 0xffd89a1e},
                                {0xff8ff08a, 0xff2f9c4a}};
  const double gap = size * 0.08, tile = (size - gap) / 2.0, radius = tile * 0.22;
  for (int i = 0; i < 4; ++i) {
    const double cx = left + (i % 2) * (tile + gap) + tile / 2.0;
    const double cy = top + (i / 2) * (tile + gap) + tile / 2.0;
    const double half = tile / 2.0;
    const int x0 = static_cast<int>(cx - half) - 3, y0 = static_cast<int>(cy - half) - 3;
    const int extent = static_cast<int>(tile) + 7;
    art::paintShape(
        image, x0, y0, extent, extent,
        [=](double x, double y) { return art::roundedBoxDistance(x, y, cx, cy, half + 2.0, half + 2.0, radius + 2.0); },
        [](int, int) { return kInk; });
    const uint32_t upper = tiles[i][0], lower = tiles[i][1];
    art::paintShape(
        image, x0, y0, extent, extent,
        [=](double x, double y) { return art::roundedBoxDistance(x, y, cx, cy, half, half, radius); },
        [=](int, int y) { return art::mixColor(upper, lower, std::clamp((y - (cy - half)) / tile, 0.0, 1.0)); });
    // A highlight along the tile's upper edge.
    art::paintShape(
        image, x0, y0, extent, extent,
        [=](double x, double y) {
          return art::roundedBoxDistance(x, y, cx, cy - half * 0.55, half * 0.72, half * 0.18, half * 0.18);
        },
        [](int, int) { return 0x50ffffffu; });
  }
}

// The logo: emblem on the left, the word GENERIC beside it and a tagline
// under it. Its top rows stay clear on the right, where the overlay's
// version line overlaps the logo.
void drawLogo(art::Image& image, art::FontFace& bold) {
  const int top = kLogoTop;
  drawEmblem(image, 12, top + 24, 96);

  const std::string word = "GENERIC";
  const double wordLeft = 132, wordRight = 500, capHeight = 58;
  const double pixelSize = capHeight / 0.729;  // cap height of the sans fonts is 0.729 em
  bold.setSize(pixelSize, 1.0);
  const double squeeze = std::min(1.0, (wordRight - wordLeft) / art::textWidth(bold, word, 2.0));
  bold.setSize(pixelSize, squeeze);
  const int wordBaseline = top + 90;
  const double wordTop = wordBaseline - capHeight;
  art::drawText(image, bold, word, wordLeft, wordBaseline, 2.0, 3.0, kInk, [=](int, int y) {
    return art::mixColor(0xffffffff, 0xffa9c6ee, std::clamp((y - wordTop) / capHeight, 0.0, 1.0));
  });

  const std::string tagline = "GAME FRAMEWORK";
  // The largest size up to 19 pixels at which the spaced tagline spans the word.
  const double tracking = 3.0;
  double taglineSize = 19.0;
  for (bold.setSize(taglineSize, 1.0); art::textWidth(bold, tagline, tracking) > wordRight - wordLeft;
       bold.setSize(taglineSize, 1.0))
    taglineSize -= 0.25;
  const double spare = (wordRight - wordLeft) - art::textWidth(bold, tagline, tracking);
  art::drawText(image, bold, tagline, wordLeft + spare / 2.0, top + 117, tracking, 0.0, kInk,
           [](int, int) { return kTagline; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: dashboard_art OUTPUT.png [MONO_BOLD_FONT BOLD_FONT]\n");
    return 2;
  }
  const std::string monoPath = argc == 4 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
  const std::string boldPath = argc == 4 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string error;
  auto mono = art::FontFace::open(monoPath, error);
  auto bold = mono ? art::FontFace::open(boldPath, error) : nullptr;
  if (!bold) {
    std::fprintf(stderr, "dashboard_art: %s\n", error.c_str());
    return 1;
  }
  art::Image image = art::makeImage(kSize, kSize);
  drawFonts(image, *mono);
  drawLogo(image, *bold);
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "dashboard_art: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
