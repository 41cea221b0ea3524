// Drawing one frame of the walk.
#pragma once

// Sets the camera and draws the whole scene back to front, each layer at its
// own depth: the score box that travels with the camera, the 59 bubbles of
// the script, the title, the row of framed pictures, the zebra, the ball and
// the bunnies. Every sprite is drawn every frame; nothing is culled.
// Transparent texels write depth too, so the order is part of the picture.
void drawworld();
