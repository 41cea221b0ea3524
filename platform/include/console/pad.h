// The console's pad module: up to seven ports, of which the games poll 0-3.
#pragma once

#include <cstdint>

enum : uint32_t { MAX_PADS = 7 };

struct PadInfo {
  uint32_t max;
  uint32_t connected;
  uint32_t info;
  uint8_t status[MAX_PADS];  // non-zero: a pad is connected on that port
};

// Digital button bits of PadData::buttons.
enum : uint16_t {
  PAD_BTN_LEFT = 1u << 0,
  PAD_BTN_DOWN = 1u << 1,
  PAD_BTN_RIGHT = 1u << 2,
  PAD_BTN_UP = 1u << 3,
  PAD_BTN_START = 1u << 4,
  PAD_BTN_R3 = 1u << 5,
  PAD_BTN_L3 = 1u << 6,
  PAD_BTN_SELECT = 1u << 7,
  PAD_BTN_SQUARE = 1u << 8,
  PAD_BTN_CROSS = 1u << 9,
  PAD_BTN_CIRCLE = 1u << 10,
  PAD_BTN_TRIANGLE = 1u << 11,
  PAD_BTN_R1 = 1u << 12,
  PAD_BTN_L1 = 1u << 13,
  PAD_BTN_R2 = 1u << 14,
  PAD_BTN_L2 = 1u << 15,
};

// One pad's state. Sticks read 0..255 with 128 at rest; 0 is left
// (horizontal) and top (vertical).
struct PadData {
  int32_t len;
  uint16_t buttons;
  uint16_t ANA_R_H;
  uint16_t ANA_R_V;
  uint16_t ANA_L_H;
  uint16_t ANA_L_V;
};

int32_t ioPadInit(uint32_t max);
int32_t ioPadEnd(void);
int32_t ioPadGetInfo(PadInfo* info);
int32_t ioPadGetData(uint32_t port, PadData* data);
