/*
 * Defines the settings globals, zero until set, and picks the back-end: usersx alone becomes 1,
 * which initvideo and drawscreen test.
 */
#include "generic/genericsettings.h"

float screenw = 0.0f;
float screenh = 0.0f;
float screena = 0.0f;
float screenfov = 0.0f;

int32_t usersx = 0;
int32_t usesdl = 0;
int32_t useopengl = 0;
int32_t usegx = 0;
int32_t mipmapping = 0;
int32_t screenbpp = 0;
int32_t fullscreen = 0;
int32_t showcursor = 0;
int32_t antialiasing = 0;

void loadgenericsettings() {
  usersx = 1;
  usesdl = 0;
  useopengl = 0;
  usegx = 0;
}
