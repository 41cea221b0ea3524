/*
 * Lays out the 2-D overlays in fixed virtual units. Both entry points set their own 2-D camera and
 * the HUD texture before drawing, so neither depends on what was bound before.
 */
#include "game/drawhud.h"

#include <cmath>
#include <cstdio>

#include "game/gamestate.h"
#include "game/hudregions.h"
#include "game/text.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"

namespace {

void drawvalue(float y, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  drawtextrightaligned(240, y, text, 1.0f);
}

}  // namespace

void drawhud() {
  set2dcamera(0, 550, 0, 550 * screena);
  usetexture(hudtexture_image);
  // The height spans the 68 units from the first line at 30 to the last at 98, plus one line of
  // text.
  drawcomicframe(20, 30, 230, textysize + 68);
  drawtext(30, 30, "high score:", 1.0f);
  drawtext(30, 47, "score:", 1.0f);
  drawtext(30, 64, "experience:", 1.0f);
  drawtext(30, 81, "health:", 1.0f);
  drawtext(30, 98, "energy:", 1.0f);
  drawvalue(30, highscore);
  drawvalue(47, score);
  drawvalue(64, experience);
  // Rounding up shows 0.2 as 1, so 0 appears only when nothing is left.
  drawvalue(81, static_cast<int>(std::ceil(playerhealth)));
  drawvalue(98, static_cast<int>(std::ceil(playerenergy)));
}

void drawtitlescreen() {
  const float w = screena * 550;
  set2dcamera(0, 550, 0, w);
  usetexture(hudtexture_image);
  draw2dquad(0, 0, w, 550, titlebackgroundtexturecoords, 0, 0.0f);
  draw2dquad((w - 504) * 0.5f, 193.5f, 504, 163, titlepicturetexturecoords, 0, 0.0f);
  // 15 is the number of characters in the prompt, which centres it.
  drawtext(w * 0.5f - textxsize * 15 * 0.5f, 368.5f, "Press X to play", 1.0f);
}
