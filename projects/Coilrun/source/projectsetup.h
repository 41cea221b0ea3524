// Coilrun's game state and its set-up hook.
#pragma once

#include <cstdint>

// Number of trail positions kept, and so the longest the snake can grow.
constexpr int32_t snakemaxlength = 500;

extern float angle;                 // heading of the head in radians; never wrapped
extern int32_t length;              // segments drawn and tested, 1 to snakemaxlength
extern float posx[snakemaxlength];  // segment x; 0 is the head, then the trail, newest first
extern float posz[snakemaxlength];  // segment second coordinate (screen y, growing downwards)
extern float foodx;
extern float foodz;
extern int32_t score;

// Puts every game global back to its start value: the snake of one segment
// at the centre heading right, the food at (200, 0), no points.
void resetgame();

// Called once by the framework before the first frame: overlay name and
// version, the world texture and its regions, the font, a fresh game.
void projectsetup();
