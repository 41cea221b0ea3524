// The city's people: zombies, big monsters and robots, listed per city cell
// (up to five a cell) so that everything near the hero is found by looking
// at a few cells.
#pragma once

#include <cstdint>

#include "game/genworldgrid.h"

struct person {
  int32_t type;  // 0 zombie, 1 big monster, 2 robot
  float xpos, ypos, zpos;  // feet
  float yang;  // faces and walks along (cos, sin) of it in (x, z)
  float xmov, zmov;  // per unit of game speed
  float health;  // 100 at birth; dead at 0 or below
  float frame;   // animation phase 0 to 4: frame table entry (int)(frame * 20)
};

constexpr int32_t maxpersonspercell = 5;
constexpr int32_t persontypecount = 3;

// Slots 0 to personcount - 1 of a cell hold its people in order.
extern person personlist[worldsize][worldsize][maxpersonspercell];
extern int32_t personcount[worldsize][worldsize];
extern int32_t totalpersoncount;

extern const float persontype_radius[persontypecount];         // collisions
extern const float persontype_height[persontypecount];         // contacts with the hero
extern const float persontype_movespeed[persontypecount];      // walking acceleration
extern const float persontype_animationrate[persontypecount];  // growth of frame

// Adds a person of the type at the position to the end of its cell's list,
// facing 0, at rest, health 100, frame 0; a full cell refuses in silence.
void makeperson(int32_t type, float posx, float posy, float posz);

// Removes slot num of cell (x, z); the later slots move down one, in order.
// num must be an occupied slot.
void removepersonfromlist(int32_t x, int32_t z, int32_t num);

// One step of the people near the hero (a step of play, with g): animation,
// turning to the hero, walking, sinking, the crowd push, the city's walls
// and ground, and moving to another cell's list.
void updatepeople(float g);

// At most one new person per frame while fewer than 300 live: a random
// walkable, empty cell away from the hero (the last step of play).
void topuppeople();

// The cell lies outside the square of half-width peopleviewrange around
// the hero's cell, where nobody is spawned.
bool awayfromhero(int32_t x, int32_t z);
