/*
 * Lays the paused panel out and paints it in software, as ARGB words with straight alpha.
 * measurePanel() and paintPanel() both start from layOut(), so the size reported beforehand is the
 * size painted. The constants are lengths at scale 1 and get multiplied by the rendering's scale,
 * whereas text widths come from glyph advances already in that rendering's pixels. Painting goes
 * from back to front: rim, fill, rules and text each mix into what the earlier steps left, so
 * their order matters.
 */
#include "video/panel_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "video/panel_glyphs.h"

namespace video {

namespace {

constexpr uint32_t kEdge = 0xff4a5f8a;    // the box's rim
constexpr uint32_t kFill = 0xff101828;    // the box
constexpr uint32_t kRule = 0xff2e3d5c;    // the lines under the title and between the sections
constexpr uint32_t kTitle = 0xfff2f5ff;
constexpr uint32_t kAction = 0xffc3cde0;  // what a key does
constexpr uint32_t kKey = 0xffffd36b;     // the key itself

// Every length below is at scale 1, in pixels.
constexpr double kMargin = 22;
constexpr double kRadius = 12;
constexpr double kRim = 1.5;
constexpr double kTitleBaseline = 44;
constexpr double kRuleY = 60;
constexpr double kFirstBaseline = 86;
constexpr double kRowPitch = 21;
constexpr double kSectionGap = 12;  // more between the game's rows and the window's
constexpr double kBottom = 17;      // from the last baseline to the box's edge
constexpr double kColumnGap = 20;
constexpr double kMinimumWidth = 320;

double textWidth(int rendering, PanelFace face, const std::string& text) {
  double width = 0;
  for (char c : text) width += panelGlyph(rendering, face, c).advance;
  return width;
}

double widest(int rendering, PanelFace face, const std::vector<PanelRow>& rows, bool keys) {
  double width = 0;
  for (const PanelRow& row : rows) width = std::max(width, textWidth(rendering, face, keys ? row.keys : row.action));
  return width;
}

// Where things go at one rendering.
struct Layout {
  double scale;
  double keyColumn;     // x of the keys
  double actionColumn;  // x of what they do
  int width;
  int height;
};

// The result is at scale 1. Two game rows and one window row give 86 + 2 * 21 + 12 = 140. The gap
// counts only when both sections have rows, and the test for no rows keeps the unsigned rows - 1
// from wrapping round.
double lastBaseline(const PanelContent& content) {
  size_t rows = content.game.size() + content.window.size();
  double gap = content.game.empty() || content.window.empty() ? 0 : kSectionGap;
  return kFirstBaseline + (rows == 0 ? 0 : (rows - 1) * kRowPitch + gap);
}

// Both sections share one pair of columns, so the widest key and the widest action of either set
// the width. At scale 1, keys of 60 and actions of 100 need 180 pixels. If the title is no wider
// than the minimum's 276, the spare 96 is split: keys start at 70, actions at 150, and 70 pixels
// remain on the right.
Layout layOut(const PanelContent& content, int rendering) {
  const double s = kPanelRenderings[rendering].scale;
  double keys = std::max(widest(rendering, PanelFace::Key, content.game, true),
                         widest(rendering, PanelFace::Key, content.window, true));
  double actions = std::max(widest(rendering, PanelFace::Action, content.game, false),
                            widest(rendering, PanelFace::Action, content.window, false));
  double title = textWidth(rendering, PanelFace::Title, "Paused");
  double inner = std::max({keys + kColumnGap * s + actions, title, (kMinimumWidth - 2 * kMargin) * s});
  Layout layout{s, kMargin * s, kMargin * s + keys + kColumnGap * s, 0, 0};
  // The columns sit in the middle of a box widened to its minimum.
  double spare = inner - (keys + kColumnGap * s + actions);
  layout.keyColumn += spare / 2;
  layout.actionColumn += spare / 2;
  layout.width = static_cast<int>(std::ceil(inner + 2 * kMargin * s));
  layout.height = static_cast<int>(std::ceil((lastBaseline(content) + kBottom) * s));
  return layout;
}

// Signed distance in pixels from a point to the box's outline, negative inside. At the centre of a
// box with half sizes 100 and 50 and radius 12, qx is -88 and qy is -38, which gives -38 - 12 =
// -50.
double roundedBoxDistance(double x, double y, double cx, double cy, double halfWidth, double halfHeight,
                          double radius) {
  double qx = std::fabs(x - cx) - (halfWidth - radius);
  double qy = std::fabs(y - cy) - (halfHeight - radius);
  double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// Blends the three colour channels and keeps the alpha of what lies under, so rules and text never
// change the box's outline. Halfway from a channel of 16 to one of 242 is 129.
uint32_t mix(uint32_t under, uint32_t color, double amount) {
  if (amount <= 0) return under;
  if (amount >= 1) return (color & 0x00ffffffu) | (under & 0xff000000u);
  uint32_t out = under & 0xff000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    double a = (under >> shift) & 0xff, b = (color >> shift) & 0xff;
    out |= static_cast<uint32_t>(std::lround(a + (b - a) * amount)) << shift;
  }
  return out;
}

// A box of the picture's size less an inset, in a colour, anti-aliased;
// with alpha where nothing lies under it yet.
void paintBox(PanelPicture& picture, double inset, double radius, uint32_t color) {
  const double cx = picture.width / 2.0, cy = picture.height / 2.0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Samples at the pixel's centre. The radius shrinks with the inset, so the corners of rim
      // and fill share their centres and the rim keeps its width around them.
      double d = roundedBoxDistance(x + 0.5, y + 0.5, cx, cy, cx - inset, cy - inset, radius - inset);
      double cover = std::clamp(0.5 - d, 0.0, 1.0);
      uint32_t& pixel = picture.pixels[size_t(y) * picture.width + x];
      uint32_t alpha = pixel >> 24;
      if (alpha == 0) {
        // The colour goes in at full strength and only alpha holds the coverage, since blending
        // multiplies by alpha later. A centre 0.25 outside the edge has cover 0.25 and alpha 64.
        pixel = (static_cast<uint32_t>(std::lround(cover * 255)) << 24) | (color & 0x00ffffffu);
      } else {
        pixel = mix(pixel, color, cover);
      }
    }
  }
}

void paintRule(PanelPicture& picture, double y, double margin, double scale) {
  // The rule is never thinner than one pixel, even at scale 2/3.
  const double half = std::max(0.5, 0.5 * scale);
  for (int row = 0; row < picture.height; ++row) {
    // Cover is the part of the row the rule overlaps. At scale 1 a rule at y = 60 covers rows 59
    // and 60 by half each.
    double cover = std::clamp(half + 0.5 - std::fabs(row + 0.5 - y), 0.0, 1.0);
    if (cover <= 0) continue;
    for (int x = static_cast<int>(std::lround(margin)); x < picture.width - std::lround(margin); ++x) {
      uint32_t& pixel = picture.pixels[size_t(row) * picture.width + x];
      pixel = mix(pixel, kRule, cover);
    }
  }
}

void paintText(PanelPicture& picture, std::span<const uint8_t> atlas, int rendering, PanelFace face,
               const std::string& text, double x, double baseline, uint32_t color) {
  // The pen keeps its fraction and only each glyph's position is rounded, so rounding errors do
  // not add up along the text. The baseline is rounded once, which keeps the letters level.
  double pen = x;
  const int base = static_cast<int>(std::lround(baseline));
  for (char c : text) {
    const PanelGlyph& g = panelGlyph(rendering, face, c);
    const int x0 = static_cast<int>(std::lround(pen)) + g.left, y0 = base - g.top;
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col) {
        int px = x0 + col, py = y0 + row;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
        size_t texel = size_t(g.y + row) * kPanelAtlasWidth + g.x + col;
        // With an atlas that is empty or too short, the texels it lacks are skipped.
        if (texel >= atlas.size()) continue;
        uint32_t& pixel = picture.pixels[size_t(py) * picture.width + px];
        pixel = mix(pixel, color, atlas[texel] / 255.0);
      }
    }
    pen += g.advance;
  }
}

// The baseline stays in scale-1 units and is scaled at each use. It is left one pitch below the
// last row, where the caller carries on.
void paintRows(PanelPicture& picture, std::span<const uint8_t> atlas, int rendering, const Layout& layout,
               const std::vector<PanelRow>& rows, double* baseline) {
  for (const PanelRow& row : rows) {
    paintText(picture, atlas, rendering, PanelFace::Key, row.keys, layout.keyColumn, *baseline * layout.scale, kKey);
    paintText(picture, atlas, rendering, PanelFace::Action, row.action, layout.actionColumn,
              *baseline * layout.scale, kAction);
    *baseline += kRowPitch;
  }
}

}  // namespace

PanelSize measurePanel(const PanelContent& content, int rendering) {
  if (rendering < 0 || rendering >= kPanelRenderingCount) return {};
  Layout layout = layOut(content, rendering);
  return {layout.width, layout.height};
}

PanelPicture paintPanel(const PanelContent& content, int rendering, std::span<const uint8_t> atlas) {
  if (rendering < 0 || rendering >= kPanelRenderingCount) return {};
  const Layout layout = layOut(content, rendering);
  const double s = layout.scale;
  PanelPicture picture{layout.width, layout.height, {}};
  // Clear pixels carry the rim's colour, so that filtering at the box's
  // edge does not darken it.
  picture.pixels.assign(size_t(picture.width) * picture.height, kEdge & 0x00ffffffu);
  // The inset of 1 leaves a clear pixel along each side, so the edge fades out within the picture.
  paintBox(picture, 1.0, kRadius * s, kEdge);
  // The fill covers the rim's box except for a band 1.5 * s wide.
  paintBox(picture, 1.0 + kRim * s, kRadius * s, kFill);
  paintRule(picture, kRuleY * s, kMargin * s, s);
  double title = textWidth(rendering, PanelFace::Title, "Paused");
  paintText(picture, atlas, rendering, PanelFace::Title, "Paused", (picture.width - title) / 2.0, kTitleBaseline * s,
            kTitle);
  double baseline = kFirstBaseline;
  paintRows(picture, atlas, rendering, layout, content.game, &baseline);
  if (!content.game.empty() && !content.window.empty()) {
    // The baseline has already moved on a row, so the pitch is taken off first. After two game
    // rows it is 128: the last text sits at 107, the rule at 118.5 and the window's first row at
    // 140.
    paintRule(picture, (baseline - kRowPitch + kSectionGap / 2 + 5.5) * s, kMargin * s, s);
    baseline += kSectionGap;
  }
  paintRows(picture, atlas, rendering, layout, content.window, &baseline);
  return picture;
}

}  // namespace video
