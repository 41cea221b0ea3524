/*
 * Draws a panel as nine sprites round a body rectangle, and sizes that body from a string to put
 * text on it. Corners keep their size while edges and body stretch with w and h.
 */
#include "textbubble.h"

#include <cstring>

#include "generic/3dfunctions.h"
#include "sprite.h"
#include "text.h"
#include "textures.h"

namespace {

constexpr float kTextSize = 0.1f;    // glyph height of bubble text
constexpr float kBodyHeight = 0.05f;
constexpr float kTextLift = 0.025f;  // the glyph cells overhang the body by this, inside the frame
constexpr float kTextInFront = 0.025f;

}  // namespace

void textbubble(int32_t c, float x, float y, float w, float h) {
  const float b = bubbleborder;
  // Tile column 2 is skipped: column 1 stretches over the whole width.
  auto& tile = textbubbletexturecoords[c];
  drawsprite(x - b, -y - b, b, b, tile[0][0], 0, 0.0f);
  drawsprite(x, -y - b, w, b, tile[1][0], 0, 0.0f);
  drawsprite(x + w, -y - b, b, b, tile[3][0], 0, 0.0f);
  drawsprite(x - b, -y, b, h, tile[0][1], 0, 0.0f);
  drawsprite(x, -y, w, h, tile[1][1], 0, 0.0f);
  drawsprite(x + w, -y, b, h, tile[3][1], 0, 0.0f);
  drawsprite(x - b, h - y, b, b, tile[0][2], 0, 0.0f);
  drawsprite(x, h - y, w, b, tile[1][2], 0, 0.0f);
  drawsprite(x + w, h - y, b, b, tile[3][2], 0, 0.0f);
}

void textbubblewithtext(int32_t c, float x, float y, const char* text) {
  // With square glyphs, "THE END" has 7 characters, so n is 8 and w is 8 x 0.06 = 0.48.
  const float n = static_cast<float>(std::strlen(text) + 1);
  const float w = n * textxsize * kTextSize / textysize * 0.6f;
  textbubble(c, x, y, w, kBodyHeight);
  // Undone after the text, or later draws would stay shifted.
  translatecam(0, 0, -kTextInFront);
  drawtext(x, y + kTextLift, text, kTextSize);
  translatecam(0, 0, kTextInFront);
}
