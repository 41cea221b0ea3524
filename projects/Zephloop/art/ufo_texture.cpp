// Build-time generator of Zephloop's UFO texture (256 x 128 RGBA):
//
//   zephloop_ufoart OUT.png
//
// The saucer's profile unrolled in the upper 96 rows (a teal glass dome
// with a highlight, a chrome ring, a silver hull with panel lines, a dark
// rim with cyan windows, a steel belly and a magenta engine ring), and
// patches for the engines, their glowing nozzles, the running lights and
// the antenna below. Where each lies is in ufo_layout.h. The picture is a
// pure function of this code.

#include <cmath>
#include <cstdio>
#include <string>

#include "paint.h"
#include "tools/artkit/image.h"
#include "tools/artkit/png_file.h"
#include "ufo_layout.h"

namespace {

using namespace ufoart;

uint32_t dome(double u, double row) {
  const double t = (row - kDomeTopRow) / (kDomeBaseRow - kDomeTopRow);
  uint32_t c = art::mixColor(paint::rgb(120, 236, 246), paint::rgb(10, 84, 116), paint::smoothStep(0.0, 1.0, t));
  // A window reflection on the side the chase camera sees (u near 0).
  const double du = std::fabs(std::remainder(u - 30.0, 256.0));
  c = art::mixColor(c, paint::rgb(255, 255, 255), 0.85 * paint::band(du, 0.0, 10.0, 8.0) * paint::band(row, 11.0, 3.0, 3.0));
  return c;
}

uint32_t hull(double u, double row, int tx, int ty) {
  const double t = (row - kHullRow) / (kRimRow - kHullRow);
  uint32_t c = art::mixColor(paint::rgb(214, 220, 234), paint::rgb(128, 136, 156), t);
  c = paint::shade(c, 0.96 + 0.06 * paint::noise(tx, ty));
  const double panel = std::fmod(u, 16.0);
  if (panel < 1.0 || std::fabs(row - 46.0) < 0.6) c = paint::shade(c, 0.62);
  return c;
}

uint32_t rim(double u, double row) {
  uint32_t c = paint::rgb(40, 42, 58);
  const double window = std::fmod(u, 16.0);
  if (window > 5 && window < 11 && row > 60 && row < 66) c = paint::rgb(90, 240, 255);
  if (std::fabs(row - kRimRow - 0.5) < 1.0) c = paint::rgb(236, 240, 250);
  return c;
}

uint32_t belly(double row) {
  if (row >= kEngineRingRow) {
    return art::mixColor(paint::rgb(255, 90, 200), paint::rgb(255, 220, 250), paint::band(row, 90.5, 1.5, 2.0));
  }
  return art::mixColor(paint::rgb(78, 84, 100), paint::rgb(44, 48, 60), (row - kBellyRow) / (kEngineRingRow - kBellyRow));
}

uint32_t profileTexel(int tx, int ty) {
  const double u = tx + 0.5, row = ty + 0.5;
  if (row < kDomeBaseRow) return dome(u, row);
  if (row < kHullRow) return paint::shade(paint::rgb(236, 242, 252), 0.85 + 0.15 * std::sin(u * 0.4));
  if (row < kRimRow) return hull(u, row, tx, ty);
  if (row < kBellyRow) return rim(u, row);
  return belly(row);
}

uint32_t patchTexel(int tx, int ty) {
  const double x = tx + 0.5, y = ty + 0.5 - kPatchY;
  if (x < kNozzlePatchX) {  // engine casing: steel with two dark bands
    const bool band = std::fabs(y - 10) < 1.5 || std::fabs(y - 22) < 1.5;
    return band ? paint::rgb(52, 56, 70) : paint::rgb(120, 128, 148);
  }
  if (x < kLightPatchX) {  // nozzle glow: white core, orange, red rim
    const double r = std::hypot(x - kNozzlePatchX - 32, y - 16) / 14.0;
    uint32_t c = art::mixColor(paint::rgb(255, 250, 220), paint::rgb(255, 140, 30), paint::smoothStep(0.1, 0.55, r));
    return art::mixColor(c, paint::rgb(170, 30, 40), paint::smoothStep(0.6, 1.0, r));
  }
  if (x < kAntennaPatchX) return paint::rgb(255, 236, 140);
  return x > kAntennaPatchX + 48 ? paint::rgb(255, 40, 60) : paint::rgb(150, 156, 170);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zephloop_ufoart OUT.png\n");
    return 2;
  }
  art::Image image = art::makeImage(static_cast<int>(kTextureWidth), static_cast<int>(kTextureHeight), 0);
  for (int ty = 0; ty < image.height; ty++) {
    for (int tx = 0; tx < image.width; tx++) image.at(tx, ty) = ty < kPatchY ? profileTexel(tx, ty) : patchTexel(tx, ty);
  }
  std::string error;
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "zephloop_ufoart: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
