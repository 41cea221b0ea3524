// Zephloop's race, UFO and camera state and its set-up hook. The track grid
// and its route numbering are in game/track.h.
#pragma once

#include <cstdint>

// Race.
extern int32_t lapcount;  // laps completed; a backward crossing of the line takes one off
extern float laptime;     // seconds in the current lap
extern float bestlaptime; // best lap so far, in seconds (3600 until one is completed)

// The UFO: position in world units (one unit is one grid cell; y is up and
// stays at the hover height 0.1), velocity per frame, heading (it flies
// along (-cos, -sin) of playerangy in x and z), yaw rate per frame and bank.
extern float playerposx, playerposy, playerposz;
extern float playerposmovx, playerposmovy, playerposmovz;
extern float playerangy, playerangmovy, playerangz;

// The chase camera: position, and pitch (always 0), yaw and roll in radians.
extern float camposx, camposy, camposz;
extern float camangx, camangy, camangz;

// Puts the UFO, the camera and the race on the starting line, facing +x out
// of the start cell (0, 0), and numbers the route.
void resetgame();

// Called once by the framework before the first frame: overlay name and
// version, textures, font, the meshes' conversion to game units, a fresh race.
void projectsetup();
