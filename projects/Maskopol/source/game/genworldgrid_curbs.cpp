// Pass 6 (street centre lines and curbs) and the walkability grid.
#include "game/genworldgrid.h"
#include "game/tiles.h"

namespace {

// Line streets count as road because the first loop of genworldgrid_part6 has already turned some
// street cells into them. A cell outside the grid reads as tiletype_nothing and gives no curb.
bool roadorwater(int32_t x, int32_t z) {
  const int32_t type = groundtype(x, z);
  return type == tiletype_street || type == tiletype_streetwithline || type == tiletype_water;
}

bool sidewalkat(int32_t x, int32_t z) { return groundtype(x, z) == tiletype_sidewalk0sided; }

void setground(int32_t x, int32_t z, int32_t type, int32_t rotation) {
  worldgrid[x][0][z][0] = static_cast<uint8_t>(type);
  worldgrid[x][0][z][1] = static_cast<uint8_t>(rotation);
}

// The curb of a sidewalk cell from the street or water beside it; later
// rules overwrite earlier ones.
void curb(int32_t x, int32_t z) {
  const bool a = roadorwater(x, z - 1), b = roadorwater(x, z + 1);
  const bool c = roadorwater(x - 1, z), d = roadorwater(x + 1, z);
  struct Rule {
    bool holds;
    int32_t type, rotation;
  };
  // The order decides the result. With road on a, b and c, the corner rules write rotation 3 and
  // then 0, and the last rule replaces them with the two-sided type at rotation 1. Moving the
  // one-sided rules down would lose the corners.
  const Rule rules[] = {
      {a, tiletype_sidewalk1sided, 3},
      {b, tiletype_sidewalk1sided, 1},
      {c, tiletype_sidewalk1sided, 0},
      {d, tiletype_sidewalk1sided, 2},
      {a && c, tiletype_sidewalk2sidedcorner, 3},
      {b && d, tiletype_sidewalk2sidedcorner, 1},
      {b && c, tiletype_sidewalk2sidedcorner, 0},
      {a && d, tiletype_sidewalk2sidedcorner, 2},
      {c && d, tiletype_sidewalk2sidedboth, 0},
      {a && b, tiletype_sidewalk2sidedboth, 1},
  };
  for (const Rule& rule : rules) {
    if (rule.holds) setground(x, z, rule.type, rule.rotation);
  }
}

}  // namespace

// Lines come before curbs because sidewalkat knows only the plain sidewalk type, which curb
// replaces.
void genworldgrid_part6() {
  for (int32_t x = 2; x <= 197; x++) {
    for (int32_t z = 2; z <= 197; z++) {
      if (groundtype(x, z) != tiletype_street) continue;
      // With sidewalks two cells away on both sides, this is the middle of three street cells: for
      // sidewalks at x = 50 and 54 it is 52. Where both tests hold, rotation 1 stays.
      if (sidewalkat(x - 2, z) && sidewalkat(x + 2, z)) setground(x, z, tiletype_streetwithline, 0);
      if (sidewalkat(x, z - 2) && sidewalkat(x, z + 2)) setground(x, z, tiletype_streetwithline, 1);
    }
  }
  for (int32_t x = 1; x <= 198; x++) {
    for (int32_t z = 1; z <= 198; z++) {
      if (groundtype(x, z) == tiletype_sidewalk0sided) curb(x, z);
    }
  }
}

void genworldbumpgrid() {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      const int32_t type = groundtype(x, z);
      const bool walkable = type == tiletype_sidewalk0sided || type == tiletype_sidewalk1sided ||
                            type == tiletype_sidewalk2sidedcorner || type == tiletype_street ||
                            type == tiletype_streetwithline || type == tiletype_sidewalk2sidedboth;
      // Anything not listed blocks, water and empty ground included, so this must run after the
      // last change to the ground types.
      bumpgrid[x][z] = walkable ? 0 : 1;
    }
  }
}
