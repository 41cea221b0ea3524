// The end of one game and the start of the next.
#pragma once

// Saves or loads the high score and the experience, thins out the people,
// builds a new city, places the hero on a walkable cell, resets hero and
// camera and fills the city up to 500 people. Called at the end of
// projectsetup and at each game over.
void resetgame();

// Adds points to a score without passing the largest 32-bit value (the
// experience file may hold any value).
void addpoints(int* value, int points);
