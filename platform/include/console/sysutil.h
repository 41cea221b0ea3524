// System utility callbacks: how the system tells the game that it should
// quit or that the system menu opened or closed.
#pragma once

#include <cstdint>

enum : uint64_t {
  SYSUTIL_EXIT_GAME = 0x0101,
  SYSUTIL_DRAW_BEGIN = 0x0121,
  SYSUTIL_DRAW_END = 0x0122,
  SYSUTIL_MENU_OPEN = 0x0131,
  SYSUTIL_MENU_CLOSE = 0x0132,
};

typedef void (*sysutilCallback)(uint64_t status, uint64_t param, void* userdata);

// Four callback slots, 0 to 3.
int32_t sysRegisterCallback(int32_t slot, sysutilCallback callback, void* userdata);
int32_t sysUnregisterCallback(int32_t slot);

// Runs the registered callbacks synchronously on the calling thread, once
// for every event that arrived since the last check, in arrival order.
int32_t sysCheckCallback(void);
