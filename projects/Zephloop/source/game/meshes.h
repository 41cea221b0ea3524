// The game's four meshes (generated from art/ at build time) and their
// conversion to game units.
//
// The meshes are authored 8 times larger than the game's units (a track
// piece is 8 units across, one cell in the game) and the UFO 150 times
// larger, with texture rows counted from the bottom (v = 0 at the image's
// bottom row); convertmeshes scales them and turns v round to count from
// the top, as the textures do.
#pragma once

#include "trackmesh.h"       // straight piece: runs along z
#include "trackturnlmesh.h"  // left turn: joins the cell's -z side to its +x side
#include "trackturnrmesh.h"  // right turn: joins the cell's -z side to its -x side
#include "ufomesh.h"         // the UFO, its front towards -z

// Converts the meshes in place: track pieces x 0.125, the UFO / 150, every
// v replaced by 1 - v. Only the first call converts; later ones (a second
// projectsetup in one process, as in tests) leave the meshes alone.
void convertmeshes();

// True once convertmeshes has converted the meshes.
bool meshesconverted();
