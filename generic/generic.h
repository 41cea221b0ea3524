// Lifecycle globals and the framework's start-up.
#pragma once

#include <cstdint>

extern int32_t shutdownprogram;  // non-zero at the end of a frame: main leaves the loop
extern int32_t xmbup;            // 1 while the system menu is open
extern int32_t currentBuffer;    // colour buffer drawn this frame, 0 or 1
extern int64_t frame;            // frames begun

// Seeds the random generator from the console clock, brings up video and pads.
void genericsetup();

// The game's hooks: projectsetup once before the first frame, projectloop
// once per frame while the system menu is closed.
void projectsetup();
void projectloop();
