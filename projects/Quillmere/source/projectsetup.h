// Quillmere's state and its set-up hook. Scene units: x runs right along the
// walk, heights are positive upwards (a sprite at height h is drawn at scene
// y = -h), the actors lie in the plane z = 0.
#pragma once

#include <cstdint>

constexpr int32_t bunnycount = 50;
constexpr int32_t framedplaces = 110;  // pictures hang at x = 6 to 115, one per unit

extern float playerposx, playerposy;  // ball centre: x, height
extern float playermovx, playermovy;  // ball velocity, units per step
extern float camposx, camposy, camposz;  // camera x, height, distance in front of the play plane
extern float camangx, camangy, camangz;  // camera turns in radians
extern float zebraposx, zebraposy;       // zebra centre: x, height
extern float bunnyposx[bunnycount];      // x of each bunny, placed at random by projectsetup
// Which framed picture (0 to 5) hangs at each place along the row.
extern int32_t framedimagestohang[framedplaces];

// Places the bunnies with rand(): each at (rand() % 110000) x 0.001 + 6.0,
// drawn again while an earlier bunny stands strictly within 0.2 of it.
void placebunnies();

// Called once by the framework before the first frame: overlay name and
// version, the sprite sheet and its regions, the font, the start state and
// the bunnies.
void projectsetup();
