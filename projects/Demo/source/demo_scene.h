// The demo's scene: two textured squares that cut through each other in
// depth, turning, under a translucent band.
#pragma once

// Makes the checker texture in GPU memory.
void demosetup();

// Draws the scene for the given frame number.
void demodraw(long long frameNumber);
