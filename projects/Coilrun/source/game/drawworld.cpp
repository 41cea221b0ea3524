#include "drawworld.h"

#include <cstdint>
#include <cstdio>

#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "projectsetup.h"
#include "text.h"
#include "textures.h"

namespace {

constexpr float kHalfView = 425.0f;     // half the virtual screen height
constexpr float kFieldHalf = 400.0f;    // the drawn field is -400..400 on both axes
constexpr float kPieceSize = 20.0f;     // segment and food quads

void drawbackground() {
  draw2dquad(-kHalfView * screena, -kHalfView, 2 * kHalfView * screena, 2 * kHalfView,
             blacktexturecoords, 0, 0.0f);
  draw2dquad(-kFieldHalf, -kFieldHalf, 2 * kFieldHalf, 2 * kFieldHalf, greytexturecoords, 0, 0.0f);
}

// Older segments are drawn over newer ones, so the head lies underneath.
void drawsnake() {
  for (int32_t a = 0; a < length; a++) {
    draw2dquad(posx[a], posz[a], kPieceSize, kPieceSize, greentexturecoords, 1, 0.0f);
  }
}

void drawscore() {
  char temptext[100];
  std::snprintf(temptext, sizeof temptext, "%s%i", "Score ", score);
  drawtext(-kFieldHalf, -kFieldHalf, temptext, 1.0f);
}

}  // namespace

void drawworld() {
  set2dcamera(-kHalfView, kHalfView, -kHalfView * screena, kHalfView * screena);
  drawbackground();
  draw2dquad(foodx, foodz, kPieceSize, kPieceSize, whitetexturecoords, 1, 0.0f);
  drawsnake();
  drawscore();
}
