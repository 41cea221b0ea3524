// Build-time generator of Maskopol's HUD image (512 x 512): the font
// (32 x 3 cells of 16 x 32 at the top-left, glyphs 12 x 20 inside a border
// of 2 and 6), the title picture at (4, 292)-(508, 455) and the two colour
// patches of the HUD frame: the border at (500, 490)-(505, 495) and the fill
// at (500, 70)-(505, 75), inside the font's last cell, painted after the
// font. Stretched patches get a ring of their own colour so filtering shows
// no seam. This file is the art's source.
//
//   maskopol_hud OUT.png MONO_BOLD_FONT BOLD_FONT

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "paint.h"
#include "tools/artkit/color.h"
#include "tools/artkit/font_face.h"
#include "tools/artkit/glyph_atlas.h"
#include "tools/artkit/png_file.h"

namespace {

using namespace maskopol_art;
using art::argb;

constexpr int kSize = 512;
constexpr uint32_t kInk = argb(255, 12, 10, 24);
constexpr uint32_t kFrameBorder = argb(255, 255, 208, 40);  // comic yellow
constexpr uint32_t kFrameFill = argb(224, 22, 26, 64);      // deep blue, a little see-through
constexpr uint32_t kTitleGround = argb(255, 28, 22, 60);    // the title screen's colour
constexpr int kTitleLeft = 4, kTitleTop = 292, kTitleRight = 508, kTitleBottom = 455;

void drawFont(art::Image& image, art::FontFace& mono) {
  art::AtlasLayout layout;
  layout.cellWidth = 16;
  layout.cellHeight = 32;
  layout.columns = 32;
  layout.rows = 3;
  layout.borderX = 2;
  layout.borderY = 6;
  art::GlyphLook look;
  look.style = art::GlyphStyle::Outlined;
  look.fillColor = argb(255, 250, 246, 232);
  look.outlineColor = kInk;
  look.outlineWidth = 1.4;
  look.advance = 1.0;
  look.padding = 0.0;
  art::renderAtlas(image, mono, layout, look);
}

// A patch of one colour with a ring of two texels around it.
void patch(art::Image& image, int left, int top, int right, int bottom, uint32_t colour) {
  fillRect(image, left - 2, top - 2, right + 2, bottom + 2, colour);
}

// Rays of a comic burst behind the title, fading out towards the edges.
uint32_t titleBackground(int x, int y) {
  const double cx = 256, cy = 360;
  const double angle = std::atan2(y - cy, x - cx);
  const double ray = std::sin(angle * 14) > 0 ? 1.0 : 0.0;
  const double d = std::hypot((x - cx) / 250.0, (y - cy) / 80.0);
  const double strength = std::clamp(1.0 - d, 0.0, 1.0);
  const uint32_t warm = argb(255, 226, 70, 64);
  uint32_t c = art::mixColor(kTitleGround, warm, strength * strength * 0.9);
  return art::mixColor(c, shade(c, 0.25), ray * strength);
}

// City roofs along the bottom of the picture, with lit windows.
void drawSkyline(art::Image& image) {
  int x = kTitleLeft + 10;
  int building = 0;
  while (x < kTitleRight - 10) {
    const int width = 22 + static_cast<int>(noise(building, 1, 901) * 30);
    const double middle = 1.0 - std::fabs((x + width / 2.0) - 256.0) / 256.0;
    const int height = static_cast<int>((18 + noise(building, 2, 902) * 44) * (0.35 + 0.65 * middle));
    const int top = kTitleBottom - 8 - height;
    for (int yy = top; yy < kTitleBottom - 8; ++yy) {
      for (int xx = x; xx < std::min(x + width, kTitleRight - 10); ++xx) {
        const bool window = (xx - x) % 7 >= 3 && (xx - x) % 7 < 5 && (yy - top) % 9 >= 4 && (yy - top) % 9 < 7 &&
                            xx - x > 2 && x + width - xx > 3 && noise(xx / 7, yy / 9, 903) > 0.55;
        image.at(xx, yy) = window ? argb(255, 255, 214, 110) : argb(255, 14, 10, 30);
      }
    }
    x += width + 2;
    ++building;
  }
}

// Renders text with its pen starting at (x, baseline), calling paint per texel coverage.
template <typename Paint>
void drawString(art::FontFace& face, const std::string& text, double x, int baseline, double outline, bool useOutline,
                Paint paint) {
  double pen = x;
  uint32_t previous = 0;
  for (char ch : text) {
    const uint32_t code = static_cast<unsigned char>(ch);
    if (previous) pen += face.kerning(previous, code);
    const double whole = std::floor(pen);
    const art::RenderedGlyph glyph = face.render(code, outline, pen - whole);
    const art::Coverage& cov = useOutline ? glyph.outline : glyph.fill;
    for (int row = 0; row < cov.height; ++row) {
      for (int col = 0; col < cov.width; ++col) {
        const uint8_t a = cov.alpha[static_cast<size_t>(row) * cov.width + col];
        if (a) paint(static_cast<int>(whole) + cov.left + col, baseline - cov.top + row, a);
      }
    }
    pen += glyph.advance;
    previous = code;
  }
}

double stringWidth(art::FontFace& face, const std::string& text) {
  double w = 0;
  uint32_t previous = 0;
  for (char ch : text) {
    const uint32_t code = static_cast<unsigned char>(ch);
    if (previous) w += face.kerning(previous, code);
    w += face.advanceOf(code);
    previous = code;
  }
  return w;
}

void blendInto(art::Image& image, int x, int y, uint32_t colour, uint8_t alpha) {
  if (x < kTitleLeft || y < kTitleTop || x >= kTitleRight || y >= kTitleBottom) return;
  image.at(x, y) = art::over(art::withAlpha(colour, alpha * art::alphaOf(colour) / 255), image.at(x, y));
}

void drawTitle(art::Image& image, art::FontFace& bold) {
  // Everything around the picture (and its corner, the background region) is the ground colour.
  fillRect(image, 0, kTitleTop - 4, kSize, kTitleBottom + 4, kTitleGround);
  for (int y = kTitleTop; y < kTitleBottom; ++y)
    for (int x = kTitleLeft; x < kTitleRight; ++x)
      image.at(x, y) = (x < kTitleLeft + 12 && y < kTitleTop + 12) ? kTitleGround : titleBackground(x, y);
  drawSkyline(image);

  const std::string title = "MASKOPOL";
  // As big as fits 440 texels across, with room for the outline and shadow.
  bold.setSize(100, 1.0);
  bold.setSize(std::min(100.0, 100.0 * 440.0 / stringWidth(bold, title)), 1.0);
  const double width = stringWidth(bold, title);
  const double x = 256 - width / 2;
  const int baseline = kTitleTop + 96;
  const double outline = 5.0;
  drawString(bold, title, x + 6, baseline + 6, outline, true,
             [&](int px, int py, uint8_t a) { blendInto(image, px, py, argb(255, 120, 16, 30), a); });
  drawString(bold, title, x, baseline, outline, true, [&](int px, int py, uint8_t a) { blendInto(image, px, py, kInk, a); });
  drawString(bold, title, x, baseline, outline, false, [&](int px, int py, uint8_t a) {
    const double t = std::clamp((py - (baseline - 68)) / 68.0, 0.0, 1.0);
    blendInto(image, px, py, art::mixColor(argb(255, 255, 240, 120), argb(255, 255, 150, 30), t), a);
  });

  const std::string tagline = "CITY BRAWLER";
  bold.setSize(20, 1.0);
  const double tx = 256 - stringWidth(bold, tagline) / 2;
  drawString(bold, tagline, tx, baseline + 28, 2.5, true, [&](int px, int py, uint8_t a) { blendInto(image, px, py, kInk, a); });
  drawString(bold, tagline, tx, baseline + 28, 2.5, false,
             [&](int px, int py, uint8_t a) { blendInto(image, px, py, argb(255, 250, 246, 232), a); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: maskopol_hud OUT.png MONO_BOLD_FONT BOLD_FONT\n");
    return 2;
  }
  std::string error;
  std::unique_ptr<art::FontFace> mono = art::FontFace::open(argv[2], error);
  std::unique_ptr<art::FontFace> bold = mono ? art::FontFace::open(argv[3], error) : nullptr;
  if (!mono || !bold) {
    std::fprintf(stderr, "maskopol_hud: %s\n", error.c_str());
    return 1;
  }
  art::Image image = art::makeImage(kSize, kSize, 0);
  drawFont(image, *mono);
  patch(image, 500, 70, 505, 75, kFrameFill);  // after the font: it lies in the last cell
  patch(image, 500, 490, 505, 495, kFrameBorder);
  drawTitle(image, *bold);
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "maskopol_hud: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
