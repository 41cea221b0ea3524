#include "drawworld.h"

#include <cstdint>

#include "console/gpu.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/rsxutil.h"
#include "generic/texture.h"
#include "projectsetup.h"
#include "script.h"
#include "sprite.h"
#include "text.h"
#include "textbubble.h"
#include "textures.h"

namespace {

// Layer depths: how far behind the play plane (positive) or in front of it.
constexpr float kScoreDepth = 1.75f;
constexpr float kScriptDepth = 1.7f;
constexpr float kTitleDepth = 1.5f;
constexpr float kPictureDepth = 0.5f;
constexpr float kZebraDepth = 0.05f;
constexpr float kBunnyDepth = -0.05f;

constexpr float kRollPerUnit = 5.0f;  // radians the ball and the zebra turn per unit of x

// A layer: its draws happen with the camera moved d further away.
void beginlayer(float d) {
  savecammatrix();
  translatecam(0, 0, d);
}

void endlayer() { loadcammatrix(); }

void setcamera() {
  // The half turn about x makes scene y point down on screen, so heights
  // point up; the fixed projection ignores the last four arguments.
  set3dcamera(camposx, -camposy, -camposz, static_cast<float>(camangx + 3.14159265), camangy, camangz, 45.0f,
              screena, 0.1f, 6.5f);
}

// Travels with the camera and always reads the same: nothing is counted.
void drawscorebox() {
  beginlayer(kScoreDepth);
  textbubble(0, camposx - 1.5f, camposy + 0.25f, 1.5f, 0.1f);
  translatecam(0, 0, -0.025f);
  drawtext(camposx - 1.5f, camposy + 0.25f, "SCORE: 0", 0.1f);
  endlayer();
}

void drawscript() {
  beginlayer(kScriptDepth);
  for (const scriptline& line : scriptlines) textbubblewithtext(line.style, line.x, line.height, line.text);
  endlayer();
}

void drawtitle() {
  beginlayer(kTitleDepth);
  drawsprite(5.0f, -0.65f, 1.75f, 1.25f, logotexturecoords, 1, 0.0f);
  translatecam(0, 0, -1.0f);
  drawsprite(4.75f, -0.4f, 1.0f, 0.2f, episodetexturecoords, 1, 0.0f);
  endlayer();
}

// One picture per unit of x from 6 to 115, centred at height 0.3.
void drawpictures() {
  beginlayer(kPictureDepth);
  for (int32_t i = 0; i < framedplaces; i++) {
    drawsprite(i + 6.0f, -0.3f, 0.3f, 0.5f, framedtexturecoords[framedimagestohang[i]], 1, 0.0f);
  }
  endlayer();
}

void drawzebra() {
  beginlayer(kZebraDepth);
  drawsprite(zebraposx, -zebraposy, 0.34f, 0.34f, zorbingtexturecoords, 1, zebraposx * kRollPerUnit);
  endlayer();
}

void drawbunnies() {
  beginlayer(kBunnyDepth);
  for (int32_t i = 0; i < bunnycount; i++) {
    drawsprite(bunnyposx[i], -0.125f, 0.17f, 0.34f, bunnytexturecoords, 1, 0.0f);
  }
  endlayer();
}

}  // namespace

void drawworld() {
  usetexture(spritesheettexture_image);
  setcamera();
  realityBlendEnable(context, 1);
  drawscorebox();
  drawscript();
  drawtitle();
  drawpictures();
  drawzebra();
  // The ball, in the play plane.
  drawsprite(playerposx, -playerposy, 0.28f, 0.28f, bananatexturecoords, 1, playerposx * kRollPerUnit);
  drawbunnies();
}
