// The city's tile types and their meshes, turned into the four rotations
// the grid's rotation byte asks for.
#pragma once

#include <cstdint>

constexpr int32_t tiletype_nothing = 0;
constexpr int32_t tiletype_buildingtoproofcenter = 1;
constexpr int32_t tiletype_buildingtopcorner = 2;
constexpr int32_t tiletype_buildingtopblankwall = 3;
constexpr int32_t tiletype_buildingtopwindow = 4;
constexpr int32_t tiletype_buildingmiddlecorner = 5;
constexpr int32_t tiletype_buildingmiddleblankwall = 6;
constexpr int32_t tiletype_buildingmiddlewindow = 7;
constexpr int32_t tiletype_buildingbottomcorner = 8;
constexpr int32_t tiletype_buildingbottomblankwall = 9;
constexpr int32_t tiletype_buildingbottomdoor = 10;
constexpr int32_t tiletype_sidewalk0sided = 11;
constexpr int32_t tiletype_sidewalk1sided = 12;
constexpr int32_t tiletype_sidewalk2sidedcorner = 13;
constexpr int32_t tiletype_street = 14;
constexpr int32_t tiletype_streetwithline = 15;
constexpr int32_t tiletype_water = 16;
constexpr int32_t tiletype_buildingbottomwindow = 17;
constexpr int32_t tiletype_sidewalk2sidedboth = 18;
constexpr int32_t tiletypecount = 19;

extern int32_t tilevertexcount[tiletypecount];
// [t][0] is the mesh asset itself, [t][1..3] copies turned by 90, 180, 270 degrees.
extern float* tilevertexarray[tiletypecount][4];
// The asset's texture coordinates, inset and flipped in place; all rotations share them.
extern float* tiletexturearray[tiletypecount];

// Called once from projectsetup: fills the tables, makes the turned copies,
// insets every tile's texture coordinates against bleeding and flips v.
// Running it twice would inset and flip twice.
void setuptiles();
