/*
 * Scales raw SDL axis values to stick bytes and turns trigger travel into a press.
 */
#include "pad/axis_mapping.h"

namespace pad {

namespace {
constexpr int16_t kTriggerThreshold = 8192;
}

uint16_t stickFromAxis(int16_t value) {
  return static_cast<uint16_t>((static_cast<int32_t>(value) + 32768) >> 8);
}

bool triggerPressed(int16_t value) { return value >= kTriggerThreshold; }

}  // namespace pad
