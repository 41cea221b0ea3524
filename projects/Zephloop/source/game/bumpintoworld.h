// Keeping a circle out of the solid blocks of the track grid.
#pragma once

// Pushes the circle at (*posx, *posz) out of every solid block around it and
// writes the corrected position back. A cell is solid when it has no track
// piece or lies in the ring just outside the grid (x or z is -1 or 10); its
// block is the square of side 1.2 centred on the cell, reaching 0.1 into
// each neighbouring cell. Blocks are taken x by x, z by z, ascending; each
// push acts on the position the next block sees.
void bumpintoworld(float* posx, float* posz, float radius);

// Pushes the circle at (*posx, *posy) (its second coordinate is the world z)
// out of the rectangle [blockx, blockx + blockw] x [blocky, blocky + blockh]:
// straight away from the rectangle's nearest point to exactly radius from
// it. A circle clear of the rectangle, or with its centre inside it, stays.
void bumpintocornerofblock(float* posx, float* posy, float radius, float blockx, float blockw, float blocky,
                           float blockh);
