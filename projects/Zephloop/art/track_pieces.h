// The three track pieces, unturned: the straight runs along z, the right
// turn joins the cell's -z side to its -x side, the left turn its -z side
// to its +x side. Each carries its own floor, walls and wall tops, standing
// where the game's solid blocks begin; the turns also the corner post of
// the diagonal block. Floors and walls are cut into pieces no longer than
// about a fifth of a cell, so that the flat-mapped texture of a piece cut
// by the chase camera's near plane stays close to its true place.
#pragma once

#include "obj_builder.h"

namespace trackart {

void buildStraight(meshart::ObjBuilder& out);  // 140 triangles
void buildTurn(meshart::ObjBuilder& out, bool left);  // 158 triangles

}  // namespace trackart
