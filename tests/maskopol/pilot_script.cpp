#include "pilot_script.h"

namespace maskopoltest {

namespace {

struct Span {
  int64_t from, to;  // frames, both included
  uint16_t buttons;
  uint16_t leftH, leftV, rightH, rightV;
};

// Sticks: 128 at rest, 0 up / left, 255 down / right.
constexpr Span kTimeline[] = {
    {40, 40, PAD_BTN_CROSS, 128, 128, 128, 128},     // start the game
    {110, 200, 0, 128, 0, 128, 128},                 // walk away from the camera
    {201, 230, PAD_BTN_CROSS, 128, 0, 128, 128},     // a held jump while walking
    {231, 290, 0, 128, 0, 255, 128},                 // walk while the camera turns right
    {291, 330, 0, 255, 128, 128, 128},               // walk right
    {331, 331, PAD_BTN_SQUARE, 128, 128, 128, 128},  // strike
    {345, 345, PAD_BTN_TRIANGLE, 128, 128, 128, 128},
    {360, 380, 0, 128, 128, 128, 0},                 // pitch the camera up
    {381, 470, PAD_BTN_CIRCLE, 128, 128, 40, 128},   // fly, turning left
    {471, 520, 0, 128, 128, 128, 255},               // fall; look down on the city
    {521, 600, 0, 128, 0, 128, 128},                 // walk on
};

}  // namespace

PadData pilotPad(int64_t frame) {
  PadData data{};
  data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
  for (const Span& span : kTimeline) {
    if (frame < span.from || frame > span.to) continue;
    data.buttons = span.buttons;
    data.ANA_L_H = span.leftH;
    data.ANA_L_V = span.leftV;
    data.ANA_R_H = span.rightH;
    data.ANA_R_V = span.rightV;
  }
  return data;
}

}  // namespace maskopoltest
