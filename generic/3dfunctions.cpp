#include "generic/3dfunctions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "console/gpu.h"
#include "generic/genericsettings.h"
#include "generic/glhProjectf.h"
#include "generic/nearclip.h"
#include "generic/rsxutil.h"

float cammodelviewmatrix[16];
float camprojectionmatrix[16];
float savedcammodelviewmatrix[16];
float savedcamprojectionmatrix[16];

namespace {

void setidentity(float* matrix) {
  for (int i = 0; i < 16; ++i) matrix[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void copymatrix(float* to, const float* from) {
  for (int i = 0; i < 16; ++i) to[i] = from[i];
}

void setperspective(float fov, float aspect, float nearrange, float farrange) {
  for (int i = 0; i < 16; ++i) camprojectionmatrix[i] = 0.0f;
#ifdef GENERIC_FIXED_PROJECTION
  // A fixed 60-degree field of view at 4:3, near 1, far 1000: the camera's
  // arguments are not read.
  (void)fov, (void)aspect, (void)nearrange, (void)farrange;
  camprojectionmatrix[0] = 1.29904f;
  camprojectionmatrix[5] = 1.73205f;
  camprojectionmatrix[10] = -1.002f;
  camprojectionmatrix[11] = -1.0f;
  camprojectionmatrix[14] = -2.002f;
#else
  float f = static_cast<float>(tan(1.570796325 - fov * 0.5 * 0.0174532925));
  camprojectionmatrix[0] = f / aspect;
  camprojectionmatrix[5] = f;
  camprojectionmatrix[10] = (farrange + nearrange) / (nearrange - farrange);
  camprojectionmatrix[11] = -1.0f;
  camprojectionmatrix[14] = 2 * farrange * nearrange / (nearrange - farrange);
#endif
}

// The viewport for glhProjectf: the whole screen.
void screenviewport(int32_t* viewport) {
  viewport[0] = 0;
  viewport[1] = 0;
  viewport[2] = static_cast<int32_t>(screenw);
  viewport[3] = static_cast<int32_t>(screenh);
}

// Projects a mesh's whole primitives of `corners` vertices each, a chunk
// of vertices at a time, and hands `draw(first, window)` each primitive
// whose vertices could all be projected inside the open depth range (0, 1),
// and `cut(corner, front, viewport)` each other one that crosses the near
// plane (see crossesnearplane); the rest are dropped whole.
template <class Draw, class Cut>
void forprojectedprimitives(const float* verts, const float* texturecoords, int32_t vertexcount, int32_t corners,
                            Draw draw, Cut cut) {
  constexpr int32_t kChunk = 384;  // whole triangles and whole quads
  int32_t viewport[4];
  screenviewport(viewport);
  float window[kChunk][3];
  uint8_t valid[kChunk];
  const int32_t whole = vertexcount - vertexcount % corners;
  for (int32_t start = 0; start < whole; start += kChunk) {
    const int32_t count = std::min(kChunk, whole - start);
    glhProjectPointsf(verts + start * 3, count, cammodelviewmatrix, camprojectionmatrix, viewport, window, valid);
    for (int32_t a = 0; a < count; a += corners) {
      bool inside = true;
      for (int32_t i = a; i < a + corners; ++i) inside = inside && valid[i] && window[i][2] < 1.0f && window[i][2] > 0.0f;
      if (inside) {
        draw(start + a, window + a);
        continue;
      }
      // Only a vertex inside the range can be in front of the near plane:
      // most primitives without one lie wholly behind the camera.
      bool partly = false;
      for (int32_t i = a; i < a + corners; ++i) {
        partly = partly || (valid[i] && window[i][2] < 1.0f && window[i][2] > 0.0f);
      }
      if (!partly) continue;
      ClipVertex corner[4];
      bool front[4];
      const int32_t first = start + a;
      if (crossesnearplane(verts + first * 3, texturecoords + first * 2, window + a, valid + a, corners,
                           cammodelviewmatrix, camprojectionmatrix, corner, front))
        cut(corner, front, viewport);
    }
  }
}

void sendvertices(const float* texturecoords, int32_t count, float (*window)[3]) {
  for (int32_t i = 0; i < count; ++i) {
    realityTexCoord2f(context, texturecoords[i * 2], texturecoords[i * 2 + 1]);
    realityVertex4f(context, window[i][0], window[i][1], window[i][2], 1.0f);
  }
}

void sendclipped(const ClipVertex& corner, const float* window) {
  realityTexCoord2f(context, corner.u, corner.v);
  realityVertex4f(context, window[0], window[1], window[2], 1.0f);
}

// A triangle cut at the near plane, if the part in front faces the viewer:
// one triangle, or two as a fan of the four corners.
void sendnearclippedtriangle(const ClipVertex* corner, const bool* front, const int32_t* viewport) {
  ClipVertex polygon[kMaxNearClipped];
  float window[kMaxNearClipped][3];
  const int32_t count =
      cliptriangleatnearplane(corner[0], front[0], corner[1], front[1], corner[2], front[2], polygon);
  nearclippedwindow(polygon, count, viewport, window);
  if (!nearclippedvisible(window, count)) return;
  for (int32_t i = 2; i < count; ++i) {
    for (int32_t k : {0, i - 1, i}) sendclipped(polygon[k], window[k]);
  }
}

// A quad cut at the near plane: each of the two triangles the GPU splits it
// into (corners 0, 1, 2 and 0, 2, 3) is cut on its own and sent as one quad,
// a three-cornered part with its last corner repeated.
void sendnearclippedquad(const ClipVertex* corner, const bool* front, const int32_t* viewport) {
  constexpr int32_t kHalves[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (const auto& half : kHalves) {
    ClipVertex polygon[kMaxNearClipped];
    float window[kMaxNearClipped][3];
    const int32_t count = cliptriangleatnearplane(corner[half[0]], front[half[0]], corner[half[1]], front[half[1]],
                                                  corner[half[2]], front[half[2]], polygon);
    if (count == 0) continue;
    nearclippedwindow(polygon, count, viewport, window);
    for (int32_t i = 0; i < 4; ++i) sendclipped(polygon[std::min(i, count - 1)], window[std::min(i, count - 1)]);
  }
}

}  // namespace

void set2dcamera(float top, float bottom, float left, float right) {
  realityBlendEnable(context, 1);
  screenw = res.width;
  screenh = res.height;
  screena = screenw / screenh;
  realityViewportScale(context, screenw / (right - left), screenh / (bottom - top), 1.0f, 0.0f);
  realityViewportTranslate(context, (0 - left) * screenw / (right - left), (0 - top) * screenh / (bottom - top),
                           0.0f, 0.0f);
}

void set3dcamera(float posx, float posy, float posz, float xang, float yang, float zang, float fov, float aspect,
                 float nearrange, float farrange) {
  realityDepthTestFunc(context, 0x203);
  realityDepthWriteEnable(context, 1);
  realityDepthTestEnable(context, 1);
  // Virtual units are pixels with y up: the y-up window coordinates of
  // glhProjectf become pixel rows.
  set2dcamera(screenh, 0, 0, screenw);
  setidentity(cammodelviewmatrix);
  setperspective(fov, aspect, nearrange, farrange);
  rotatecam(xang * 57.2957795, 1, 0, 0);
  rotatecam(yang * 57.2957795, 0, 1, 0);
  rotatecam(zang * 57.2957795, 0, 0, 1);
  translatecam(-posx, -posy, -posz);
}

void savecammatrix() {
  copymatrix(savedcammodelviewmatrix, cammodelviewmatrix);
  copymatrix(savedcamprojectionmatrix, camprojectionmatrix);
}

void loadcammatrix() {
  copymatrix(cammodelviewmatrix, savedcammodelviewmatrix);
  copymatrix(camprojectionmatrix, savedcamprojectionmatrix);
}

void multiplymatrixtocammatrix(float* newmatrix) {
  float m[16];
  copymatrix(m, cammodelviewmatrix);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += newmatrix[4 * i + k] * m[4 * k + j];
      cammodelviewmatrix[4 * i + j] = sum;
    }
  }
}

void translatecam(float x, float y, float z) {
  float matrix[16];
  setidentity(matrix);
  matrix[12] = x;
  matrix[13] = y;
  matrix[14] = z;
  multiplymatrixtocammatrix(matrix);
}

void rotatecam(float angle, float x, float y, float z) {
  float c = static_cast<float>(cos(angle * 0.0174532925));
  float s = static_cast<float>(sin(angle * 0.0174532925));
  float matrix[16];
  setidentity(matrix);
  if (x == 1.0f) {
    matrix[5] = c, matrix[6] = s, matrix[9] = -s, matrix[10] = c;
  } else if (y == 1.0f) {
    matrix[0] = c, matrix[2] = -s, matrix[8] = s, matrix[10] = c;
  } else if (z == 1.0f) {
    matrix[0] = c, matrix[1] = s, matrix[4] = -s, matrix[5] = c;
  }
  multiplymatrixtocammatrix(matrix);
}

void scalecam(float x, float y, float z) {
  float matrix[16];
  setidentity(matrix);
  matrix[0] = x;
  matrix[5] = y;
  matrix[10] = z;
  multiplymatrixtocammatrix(matrix);
}

void draw2dquad(float posx, float posy, float sizex, float sizey, float* texturecoords, int32_t centerandrotate,
                float angle) {
  float corner[4][2];
  if (centerandrotate == 0) {
    corner[0][0] = posx, corner[0][1] = posy + sizey;
    corner[1][0] = posx + sizex, corner[1][1] = posy + sizey;
    corner[2][0] = posx + sizex, corner[2][1] = posy;
    corner[3][0] = posx, corner[3][1] = posy;
  } else {
    const float hx = sizex * 0.5f, hy = sizey * 0.5f;
    const float offset[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    if (angle == 0.0f) {
      for (int i = 0; i < 4; ++i) corner[i][0] = posx + offset[i][0], corner[i][1] = posy + offset[i][1];
    } else {
      const double c = cos(static_cast<double>(angle)), s = sin(static_cast<double>(angle));
      for (int i = 0; i < 4; ++i) {
        corner[i][0] = static_cast<float>(posx + offset[i][0] * c - offset[i][1] * s);
        corner[i][1] = static_cast<float>(posy + offset[i][0] * s + offset[i][1] * c);
      }
    }
  }
  realityVertexBegin(context, REALITY_QUADS);
  for (int i = 0; i < 4; ++i) {
    realityTexCoord2f(context, texturecoords[2 * i], texturecoords[2 * i + 1]);
    realityVertex4f(context, corner[i][0], corner[i][1], 0.0f, 1.0f);
  }
  realityVertexEnd(context);
}

void draw3dquadmesh(int32_t vertexcount, float* verts, float* texturecoords, float* colors, float* normals) {
  realityVertexBegin(context, REALITY_QUADS);
  // Whole quads only: a trailing partial quad would read past the arrays.
  const auto whole = [&](int32_t first, float (*window)[3]) { sendvertices(texturecoords + first * 2, 4, window); };
  forprojectedprimitives(verts, texturecoords, vertexcount, 4, whole, sendnearclippedquad);
  realityVertexEnd(context);
}

void draw3dtrianglemesh(int32_t vertexcount, float* verts, float* texturecoords, float* colors, float* normals) {
  realityVertexBegin(context, REALITY_TRIANGLES);
  const auto whole = [&](int32_t first, float (*window)[3]) {
    if (!polygonvisible(window[0][0], window[0][1], window[1][0], window[1][1], window[2][0], window[2][1])) return;
    sendvertices(texturecoords + first * 2, 3, window);
  };
  forprojectedprimitives(verts, texturecoords, vertexcount, 3, whole, sendnearclippedtriangle);
  realityVertexEnd(context);
}

int32_t polygonvisible(float x1, float y1, float x2, float y2, float x3, float y3) {
  float cross = (x1 - x2) * (y3 - y2) - (y1 - y2) * (x3 - x2);
  return cross < 0.0f ? 1 : 0;
}
