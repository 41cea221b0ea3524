// Drawing one frame of the snake game.
#pragma once

// Sets Coilrun's 2-D camera (850 units high, origin at the screen's centre,
// y growing downwards) and draws, back to front: the black background, the
// grey field, the food, the snake (head underneath) and the score line.
// The world texture must be bound.
void drawworld();
