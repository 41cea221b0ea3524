// Settings globals: the back-end flags and the screen's size, fixed by the
// framework on this platform.
#pragma once

#include <cstdint>

extern float screenw;  // video mode width in pixels; refreshed every frame
extern float screenh;  // video mode height in pixels
extern float screena;  // screenw / screenh
extern float screenfov;

extern int32_t usersx;
extern int32_t usesdl;
extern int32_t useopengl;
extern int32_t usegx;
extern int32_t mipmapping;
extern int32_t screenbpp;
extern int32_t fullscreen;
extern int32_t showcursor;
extern int32_t antialiasing;

// Selects the GPU back-end. Called first by main.
void loadgenericsettings();
