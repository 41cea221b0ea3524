// Generator of the host's paused panel: a dark rounded box with "Paused"
// and the keys that resume and quit, drawn at each scale of
// kPanelRenderings and stacked in one image (video/host_panel_layout.h).
// This file is the art's source: change it and rebuild to change it.
//
//   host_panel_art OUTPUT.png BOLD_FONT REGULAR_FONT

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/artkit/color.h"
#include "tools/artkit/font_face.h"
#include "tools/artkit/image.h"
#include "tools/artkit/png_file.h"
#include "tools/artkit/shapes.h"
#include "tools/artkit/text_line.h"
#include "video/host_panel_layout.h"

namespace {

constexpr uint32_t kEdge = 0xff4a5f8a;     // the box's rim
constexpr uint32_t kFill = 0xff101828;     // the box
constexpr uint32_t kRule = 0xff2e3d5c;     // the line under the title
constexpr uint32_t kTitle = 0xfff2f5ff;
constexpr uint32_t kAction = 0xffc3cde0;   // what a key does
constexpr uint32_t kKey = 0xffffd36b;      // the key itself

// Cap height of the DejaVu sans faces, as a fraction of the em.
constexpr double kCapHeight = 0.729;

// Every length below is at scale 1, in pixels.
constexpr double kMargin = 22;
constexpr double kRadius = 12;
constexpr double kRim = 1.5;
constexpr double kTitleCaps = 20, kTitleBaseline = 44;
constexpr double kRuleY = 60;
constexpr double kBodyCaps = 11;

struct Row {
  const char* action;
  const char* key;
  double baseline;
};
constexpr Row kRows[] = {{"Resume", "Esc or guide button", 92}, {"Quit", "Q", 120}};

struct Fonts {
  art::FontFace& bold;
  art::FontFace& regular;
};

void drawBox(art::Image& image, const video::PanelRendering& r) {
  const double s = r.scale;
  const double cx = r.width / 2.0, cy = r.top + r.height / 2.0;
  const double halfWidth = r.width / 2.0 - 1.0, halfHeight = r.height / 2.0 - 1.0;
  auto box = [&](double inset, uint32_t color) {
    art::paintShape(
        image, 0, r.top, r.width, r.height,
        [=](double x, double y) {
          return art::roundedBoxDistance(x, y, cx, cy, halfWidth - inset, halfHeight - inset, kRadius * s - inset);
        },
        [=](int, int) { return color; });
  };
  box(0.0, kEdge);
  box(kRim * s, kFill);
  const double ruleHalf = std::max(0.5, 0.5 * s);
  art::paintShape(
      image, 0, r.top, r.width, r.height,
      [=](double x, double y) {
        return art::roundedBoxDistance(x, y, cx, r.top + kRuleY * s, r.width / 2.0 - kMargin * s, ruleHalf, ruleHalf);
      },
      [](int, int) { return kRule; });
}

void setCaps(art::FontFace& face, double caps) { face.setSize(caps / kCapHeight, 1.0); }

bool drawText(art::Image& image, const video::PanelRendering& r, Fonts fonts, std::string* error) {
  const double s = r.scale;
  setCaps(fonts.bold, kTitleCaps * s);
  const double titleWidth = art::textWidth(fonts.bold, "Paused", 0.0);
  art::drawText(image, fonts.bold, "Paused", (r.width - titleWidth) / 2.0,
                static_cast<int>(std::lround(r.top + kTitleBaseline * s)), 0.0, 0.0, 0, [](int, int) { return kTitle; });
  for (const Row& row : kRows) {
    const int baseline = static_cast<int>(std::lround(r.top + row.baseline * s));
    setCaps(fonts.regular, kBodyCaps * s);
    const double actionWidth = art::textWidth(fonts.regular, row.action, 0.0);
    art::drawText(image, fonts.regular, row.action, kMargin * s, baseline, 0.0, 0.0, 0,
                  [](int, int) { return kAction; });
    setCaps(fonts.bold, kBodyCaps * s);
    const double keyWidth = art::textWidth(fonts.bold, row.key, 0.0);
    if (kMargin * s + actionWidth + 2 * kMargin * s + keyWidth > r.width - kMargin * s) {
      *error = std::string("the row \"") + row.action + "\" does not fit the panel at scale " + std::to_string(s);
      return false;
    }
    art::drawText(image, fonts.bold, row.key, r.width - kMargin * s - keyWidth, baseline, 0.0, 0.0, 0,
                  [](int, int) { return kKey; });
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: host_panel_art OUTPUT.png BOLD_FONT REGULAR_FONT\n");
    return 2;
  }
  std::string error;
  auto bold = art::FontFace::open(argv[2], error);
  auto regular = bold ? art::FontFace::open(argv[3], error) : nullptr;
  if (!regular) {
    std::fprintf(stderr, "host_panel_art: %s\n", error.c_str());
    return 1;
  }
  // Clear pixels carry the rim's colour, so that filtering at the box's
  // edge does not darken it.
  art::Image image = art::makeImage(video::kPanelImageWidth, video::kPanelImageHeight, art::withAlpha(kEdge, 0));
  for (const video::PanelRendering& r : video::kPanelRenderings) {
    drawBox(image, r);
    if (!drawText(image, r, {*bold, *regular}, &error)) {
      std::fprintf(stderr, "host_panel_art: %s\n", error.c_str());
      return 1;
    }
  }
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "host_panel_art: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
