/*
 * Turns the pad records of four ports into per-button counters that tell a fresh press from a
 * hold. updateinput raises the counters of the buttons that are down, then lowers the non-zero
 * ones, both passes driven by one table pairing each state array with its bit. It has to run once
 * per frame, since the counters decay per call.
 */
#include "generic/input.h"

int32_t BTN_LEFT[4], BTN_DOWN[4], BTN_RIGHT[4], BTN_UP[4];
int32_t BTN_START[4], BTN_R3[4], BTN_L3[4], BTN_SELECT[4];
int32_t BTN_SQUARE[4], BTN_CROSS[4], BTN_CIRCLE[4], BTN_TRIANGLE[4];
int32_t BTN_R1[4], BTN_L1[4], BTN_R2[4], BTN_L2[4];

PadInfo padinfo;
PadData paddata[4];

namespace {

struct Button {
  int32_t* state;
  uint16_t bit;
};

const Button buttons[16] = {
    {BTN_LEFT, PAD_BTN_LEFT},     {BTN_DOWN, PAD_BTN_DOWN},         {BTN_RIGHT, PAD_BTN_RIGHT},
    {BTN_UP, PAD_BTN_UP},         {BTN_START, PAD_BTN_START},       {BTN_R3, PAD_BTN_R3},
    {BTN_L3, PAD_BTN_L3},         {BTN_SELECT, PAD_BTN_SELECT},     {BTN_SQUARE, PAD_BTN_SQUARE},
    {BTN_CROSS, PAD_BTN_CROSS},   {BTN_CIRCLE, PAD_BTN_CIRCLE},     {BTN_TRIANGLE, PAD_BTN_TRIANGLE},
    {BTN_R1, PAD_BTN_R1},         {BTN_L1, PAD_BTN_L1},             {BTN_R2, PAD_BTN_R2},
    {BTN_L2, PAD_BTN_L2},
};

}  // namespace

void setupinput() { ioPadInit(7); }

void updateinput() {
  ioPadGetInfo(&padinfo);
  // A button seen down goes to 3 from 0 (a fresh press) or to 2 from 1 or 2.
  for (int port = 0; port < 4; ++port) {
    // A port with status 0 is not read, but its counters still decay below, so a held button
    // drains to 0.
    if (padinfo.status[port] == 0) continue;
    ioPadGetData(port, &paddata[port]);
    for (const Button& button : buttons) {
      if (paddata[port].buttons & button.bit) button.state[port] = button.state[port] != 0 ? 2 : 3;
    }
  }
  // Every state decays by one per frame, so fresh presses read 2 and holds 1.
  for (int port = 0; port < 4; ++port) {
    for (const Button& button : buttons) {
      // Held for three frames, a button reads 2, 1, 1, then 0; tapped for one frame, it reads 2,
      // 1, 0.
      if (button.state[port] > 0) button.state[port] -= 1;
    }
  }
}
