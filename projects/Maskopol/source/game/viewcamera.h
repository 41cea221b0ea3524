// The eye the world is drawn from. The camera of the rules (camxpos,
// camypos, camzpos, step 18 of play) sits camdist behind the hero's head on
// the line of sight and goes through walls, into building blocks and under
// the street. The drawn eye stays on that line but never farther from the
// head than the first solid thing along it (a wall, a roof, a block's
// inside, the ground), with a margin that keeps the near plane in the
// open. It pulls in at once when something comes between and eases back
// out when the way clears. The rules never read it.
#pragma once

#include <cstdint>

constexpr float camviewreach = 45.0f;   // farthest the line is looked along: camdist never exceeds it
constexpr float camviewmargin = 0.5f;   // kept from anything solid (the near plane is at 0.1)
constexpr float camviewstep = 0.25f;    // march step along the line

// The drawn eye's distance from the head while it eases back out, else the
// free distance along the line; camviewreach after a reset. The eye is
// min(camviewdist, camdist) from the head.
extern float camviewdist;
// 1: draw from the camera of the rules unchanged (the host setting
// "original-camera", read at set-up).
extern int32_t originalcamera;

// How far the line from the head (hero position + 5.75 up) backwards along
// the line of sight is in the open, in whole steps, up to camviewreach: the
// last step before the first point within camviewmargin of something solid.
float camerafreedistance();

// True when (x, y, z) is farther than camviewmargin from everything solid
// of the city (the cells' columns up to their ground, water or roof).
bool camerainopen(float x, float y, float z);

// After step 18 of play: the eye pulls in to the free distance at once,
// follows the camera where nothing is in the way, and eases back out
// towards min(free distance, camdist) when the way has cleared.
void followviewcamera(float g);

// The eye drawworld draws from.
void viewcameraposition(float* x, float* y, float* z);
