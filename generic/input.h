// Pad polling: sixteen button states per port and the raw pad records.
#pragma once

#include <cstdint>

#include "console/pad.h"

extern int32_t BTN_LEFT[4], BTN_DOWN[4], BTN_RIGHT[4], BTN_UP[4];
extern int32_t BTN_START[4], BTN_R3[4], BTN_L3[4], BTN_SELECT[4];
extern int32_t BTN_SQUARE[4], BTN_CROSS[4], BTN_CIRCLE[4], BTN_TRIANGLE[4];
extern int32_t BTN_R1[4], BTN_L1[4], BTN_R2[4], BTN_L2[4];

extern PadInfo padinfo;
extern PadData paddata[4];

void setupinput();
void updateinput();
