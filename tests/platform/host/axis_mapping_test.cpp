/*
 * Pins the axis mapping at its ends and around rest, sweeps it over all 16-bit inputs, and tests
 * the trigger on both sides of its threshold.
 */
#include "pad/axis_mapping.h"

#include <gtest/gtest.h>

namespace {

struct AxisCase {
  const char* name;
  int16_t axis;
  uint16_t stick;
};

// The table fits (axis + 32768) / 256 rounded down: -1 gives 32767 / 256 = 127.
TEST(StickFromAxis, MapsSdlRangeOntoConsoleRange) {
  const AxisCase cases[] = {
      {"full left or up", -32768, 0},
      {"one step past full", -32512, 1},
      {"just below rest", -1, 127},
      {"rest", 0, 128},
      {"just above rest", 255, 128},
      {"next step above rest", 256, 129},
      {"full right or down", 32767, 255},
  };
  for (const AxisCase& c : cases) {
    EXPECT_EQ(pad::stickFromAxis(c.axis), c.stick) << c.name;
  }
}

TEST(StickFromAxis, NeverDecreasesAcrossTheRange) {
  uint16_t previous = 0;
  // The counter is an int because an int16_t could never exceed 32767 and end the loop.
  for (int value = -32768; value <= 32767; ++value) {
    uint16_t stick = pad::stickFromAxis(static_cast<int16_t>(value));
    ASSERT_GE(stick, previous) << value;
    ASSERT_LE(stick, 255) << value;
    previous = stick;
  }
}

// The threshold is 32768 / 4 = 8192, itself included.
TEST(TriggerPressed, CountsFromAQuarterOfTheTravel) {
  const struct {
    int16_t value;
    bool pressed;
  } cases[] = {{0, false}, {8191, false}, {8192, true}, {32767, true}};
  for (const auto& c : cases) EXPECT_EQ(pad::triggerPressed(c.value), c.pressed) << c.value;
}

}  // namespace
