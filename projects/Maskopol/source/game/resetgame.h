// The end of one game and the start of the next.
#pragma once

// Saves or loads the high score and the experience, builds a new city,
// places the hero on a walkable cell and resets hero and camera. Called at
// the end of projectsetup and at each game over.
void resetgame();

// Adds points to a score without passing the largest 32-bit value (the
// experience file may hold any value).
void addpoints(int* value, int points);
