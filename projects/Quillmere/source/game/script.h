// The script: 59 lines of speech in two voices, each shown in a bubble at a
// fixed place along the walk. The ball speaks in style 1, the zebra who
// keeps rolling the other way answers in style 2, and the closing line
// stands in style 0. A bubble's width follows from its line's length, so
// each text keeps its exact number of characters.
#pragma once

#include <cstdint>

constexpr int32_t scriptlinecount = 59;

struct scriptline {
  int32_t style;  // bubble style: 0 closing, 1 the ball, 2 the zebra
  float x;        // left edge of the bubble's body
  float height;   // height of the body's top edge
  const char* text;
};

extern const scriptline scriptlines[scriptlinecount];
