// The script: 59 lines with their documented style, place and exact length
// (the bubble widths follow from the lengths), the given lines and the
// refrains.
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/script.h"

namespace quillmeretest {
namespace {

// Row i describes scriptlines[i]; characters is the strlen count, so the terminating zero is left
// out.
struct Documented {
  int style;
  float x, height;
  size_t characters;
};

// Sized by scriptlinecount, so a surplus row does not compile, while a forgotten one is filled
// with zeros and fails the length check against its line.
const Documented kDocumented[scriptlinecount] = {
    {1, 6.75f, 0.9f, 21},   {1, 8.00f, 0.6f, 33},   {1, 9.35f, 1.1f, 29},   {1, 10.70f, 0.8f, 22},
    {1, 11.95f, 1.1f, 26},  {2, 14.80f, 0.9f, 23},  {2, 17.65f, 1.1f, 43},  {2, 19.10f, 0.8f, 31},
    {2, 20.45f, 0.6f, 28},  {2, 21.80f, 0.9f, 17},  {2, 23.15f, 0.6f, 24},  {2, 24.50f, 1.1f, 29},
    {2, 25.85f, 0.9f, 30},  {2, 27.20f, 0.6f, 23},  {2, 30.05f, 0.8f, 29},  {2, 31.40f, 1.1f, 32},
    {2, 32.75f, 0.7f, 30},  {2, 34.10f, 1.1f, 31},  {2, 35.55f, 0.8f, 29},  {2, 36.90f, 1.1f, 54},
    {2, 38.65f, 0.7f, 49},  {1, 42.50f, 0.9f, 35},  {1, 44.25f, 1.1f, 27},  {1, 45.70f, 0.8f, 21},
    {2, 48.55f, 1.1f, 47},  {2, 50.30f, 0.9f, 44},  {2, 51.85f, 0.7f, 18},  {2, 53.20f, 0.9f, 36},
    {2, 54.75f, 0.7f, 18},  {2, 56.10f, 0.9f, 17},  {2, 57.45f, 0.7f, 22},  {2, 58.80f, 0.9f, 44},
    {2, 62.15f, 1.1f, 47},  {2, 64.00f, 0.9f, 20},  {2, 65.65f, 0.9f, 19},  {2, 67.20f, 0.9f, 19},
    {2, 68.65f, 0.9f, 19},  {2, 70.10f, 0.9f, 19},  {2, 71.45f, 1.1f, 31},  {2, 73.00f, 0.8f, 31},
    {2, 74.55f, 1.1f, 17},  {2, 75.80f, 0.7f, 28},  {2, 78.75f, 0.9f, 16},  {2, 80.10f, 0.6f, 22},
    {2, 81.45f, 0.9f, 25},  {2, 82.80f, 0.5f, 16},  {2, 84.15f, 0.9f, 26},  {2, 87.10f, 0.9f, 28},
    {2, 88.45f, 0.7f, 43},  {2, 90.20f, 0.9f, 37},  {2, 91.85f, 0.6f, 43},  {2, 93.70f, 0.8f, 43},
    {2, 95.55f, 0.6f, 46},  {2, 97.50f, 1.1f, 29},  {2, 98.95f, 0.8f, 30},  {2, 100.40f, 1.1f, 23},
    {1, 103.35f, 0.6f, 30}, {1, 104.90f, 1.1f, 48}, {0, 108.90f, 0.9f, 7},
};

TEST(Script, EveryLineHasItsStylePlaceAndExactLength) {
  for (int i = 0; i < scriptlinecount; i++) {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + scriptlines[i].text);
    EXPECT_EQ(scriptlines[i].style, kDocumented[i].style);
    EXPECT_EQ(scriptlines[i].x, kDocumented[i].x);
    EXPECT_EQ(scriptlines[i].height, kDocumented[i].height);
    // Spaces and punctuation count too: "The banana ball is me" gives 21, "THE END" gives 7.
    EXPECT_EQ(std::strlen(scriptlines[i].text), kDocumented[i].characters);
  }
}

TEST(Script, GivenLinesStandAsGiven) {
  EXPECT_STREQ(scriptlines[0].text, "The banana ball is me");
  EXPECT_STREQ(scriptlines[5].text, "Hello, ball of bananas.");
  EXPECT_STREQ(scriptlines[58].text, "THE END");
}

TEST(Script, RefrainsRepeatTheirLinesAndNothingElseRepeats) {
  const int repeats[5][2] = {{32, 24}, {40, 9}, {53, 11}, {54, 12}, {55, 13}};
  for (const auto& r : repeats) EXPECT_STREQ(scriptlines[r[0]].text, scriptlines[r[1]].text) << "line " << r[0];
  std::set<std::string> distinct;
  for (const scriptline& line : scriptlines) distinct.insert(line.text);
  // The five pairs are known to match by now, so 59 lines leave 54 distinct texts; one more repeat
  // anywhere would leave 53.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(scriptlinecount - 5));
}

TEST(Script, TextIsPlainPrintableAscii) {
  for (int i = 0; i < scriptlinecount; i++) {
    for (const char* c = scriptlines[i].text; *c; c++) {
      // Works whether char is signed or not: a byte above 127 reads either as negative or as more
      // than 126, and fails both ways.
      EXPECT_TRUE(*c >= 32 && *c <= 126) << "line " << i << " has byte " << static_cast<int>(*c);
    }
    // An empty text would pass here and skip the loop above; the exact lengths in kDocumented rule
    // it out.
    EXPECT_NE(scriptlines[i].text[0], ' ') << "line " << i;
  }
}

TEST(Script, NeighbouringLinesAre125To4Apart) {
  for (int i = 1; i < scriptlinecount; i++) {
    // Subtracting two rounded floats can miss the decimal gap slightly, as with 11.95 - 10.70 for
    // 1.25, hence the 1e-4 of slack at both limits.
    const float gap = scriptlines[i].x - scriptlines[i - 1].x;
    EXPECT_GE(gap, 1.25f - 1e-4f) << "line " << i;
    EXPECT_LE(gap, 4.0f + 1e-4f) << "line " << i;
  }
}

}  // namespace
}  // namespace quillmeretest
