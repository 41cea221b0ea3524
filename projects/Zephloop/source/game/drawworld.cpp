#include "drawworld.h"

#include <cstdint>

#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/texture.h"
#include "meshes.h"
#include "projectsetup.h"
#include "textures.h"
#include "track.h"

namespace {

constexpr float camfov = 80.0f;
constexpr float camnear = 0.01f;
constexpr float camfar = 100.0f;
constexpr double kDegrees = 57.2957795;  // per radian

struct Piece {
  int32_t vertexcount;
  float* vertexarray;
  float* texturearray;
  float angle;  // turn about +y, degrees
};

// The mesh and turn of a piece code; no mesh (count 0) for 0 and unknown codes.
Piece pieceof(int32_t code) {
  static constexpr float kStraight[4] = {90.0f, 180.0f, 270.0f, 0.0f};  // codes 1 to 4
  static constexpr float kTurn[4] = {180.0f, 270.0f, 0.0f, 90.0f};      // 5 to 8, and 9 to 12
  if (code >= 1 && code <= 4) return {trackvertexcount, trackvertexarray, tracktexturearray, kStraight[code - 1]};
  if (code >= 5 && code <= 8) {
    return {trackturnlvertexcount, trackturnlvertexarray, trackturnltexturearray, kTurn[code - 5]};
  }
  if (code >= 9 && code <= 12) {
    return {trackturnrvertexcount, trackturnrvertexarray, trackturnrtexturearray, kTurn[code - 9]};
  }
  return {0, nullptr, nullptr, 0.0f};
}

void setcamera() {
  set3dcamera(0, 0, 0, 0, 0, 0, camfov, screena, camnear, camfar);
  rotatecam(camangz * kDegrees, 0, 0, 1);
  rotatecam(camangx * kDegrees, 1, 0, 0);
  rotatecam(camangy * kDegrees, 0, 1, 0);
  translatecam(-camposx, -camposy, -camposz);
}

// In grid order; the depth test sorts the pieces out.
void drawtrack() {
  usetexture(tracktexture_image);
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) {
      const Piece piece = pieceof(track[x][z]);
      if (piece.vertexcount == 0) continue;
      savecammatrix();
      translatecam(static_cast<float>(x), 0, static_cast<float>(z));
      rotatecam(piece.angle, 0, 1, 0);
      draw3dtrianglemesh(piece.vertexcount, piece.vertexarray, piece.texturearray, nullptr, nullptr);
      loadcammatrix();
    }
  }
}

// Banked about its own z axis, turned to its heading, moved to its place.
void drawufo() {
  usetexture(ufotexture_image);
  savecammatrix();
  translatecam(playerposx, playerposy, playerposz);
  rotatecam(90 - playerangy * kDegrees, 0, 1, 0);
  rotatecam(-(playerangz * kDegrees), 0, 0, 1);
  draw3dtrianglemesh(ufovertexcount, ufovertexarray, ufotexturearray, nullptr, nullptr);
  loadcammatrix();
}

}  // namespace

void drawworld() {
  setcamera();
  drawtrack();
  drawufo();
}
