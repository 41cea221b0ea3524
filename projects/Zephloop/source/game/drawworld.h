// Drawing the race's 3-D scene.
#pragma once

// Sets the chase camera's perspective view (80 degrees, near 0.01, far 100)
// and draws every track piece of the grid, then the UFO. What no piece
// covers keeps the frame's black.
void drawworld();
