// The drawing layer between a game and the GPU: a 2-D camera over a virtual
// rectangle, a 3-D camera (modelview and projection built on the CPU) with
// one saved copy, and textured quads and meshes sent as final window
// positions. Matrices are 16 floats, column-major: element [c*4 + r] is row
// r of column c.
#pragma once

#include <cstdint>

extern float cammodelviewmatrix[16];
extern float camprojectionmatrix[16];
extern float savedcammodelviewmatrix[16];
extern float savedcamprojectionmatrix[16];

// Maps the virtual rectangle onto the whole screen: top is the virtual y at
// the top edge, bottom the one at the bottom edge. Enables blending and
// refreshes screenw, screenh and screena from the video mode.
void set2dcamera(float top, float bottom, float left, float right);

// Perspective camera at (posx, posy, posz) turned by xang, yang, zang
// (radians); fov in degrees (vertical). Depth test on, less-or-equal.
void set3dcamera(float posx, float posy, float posz, float xang, float yang, float zang, float fov, float aspect,
                 float nearrange, float farrange);

// One saved slot per matrix, not a stack.
void savecammatrix();
void loadcammatrix();

// cammodelviewmatrix = cammodelviewmatrix x newmatrix: the newest transform
// acts first on a vertex.
void multiplymatrixtocammatrix(float* newmatrix);
void translatecam(float x, float y, float z);
// Turns by angle degrees about the x, y or z axis (the first of x, y, z
// that equals 1.0); any other axis turns nothing.
void rotatecam(float angle, float x, float y, float z);
void scalecam(float x, float y, float z);

// One textured quad in the current 2-D coordinates. texturecoords holds the
// (u, v) of the corners left-bottom, right-bottom, right-top, left-top.
// centerandrotate 0: (posx, posy) is the corner with the smallest
// coordinates and angle is ignored; otherwise it is the centre and the quad
// is turned by angle radians.
void draw2dquad(float posx, float posy, float sizex, float sizey, float* texturecoords, int32_t centerandrotate,
                float angle);

// Meshes through the camera: vertexcount vertices of 3 floats, 2 texture
// floats each; colors and normals are not read. A primitive that crosses
// the near plane is cut there and its part in front sent (a cut triangle as
// one or two triangles, a cut quad as one or two quads); one wholly behind
// it or with a vertex at or beyond the far plane is dropped whole, and so is
// a triangle facing away (a cut one by its part in front).
void draw3dquadmesh(int32_t vertexcount, float* verts, float* texturecoords, float* colors, float* normals);
void draw3dtrianglemesh(int32_t vertexcount, float* verts, float* texturecoords, float* colors, float* normals);

// 1 if the triangle (window coordinates, y up) is counter-clockwise on screen.
int32_t polygonvisible(float x1, float y1, float x2, float y2, float x3, float y3);
