// Collision of a vertical cylinder with the city: blocked cells are walls
// of unlimited height, and the ground holds everything up.
#pragma once

// Moves the point (the cylinder's foot) out of the blocked cells around it
// and up onto the ground of its cell, in place. Called by the hero's step
// (radius 2.75) and the people update (each person's radius).
void bumpintoworld(float* posxpointer, float* posypointer, float* poszpointer, float radius);
