// Passes 3 and 4: a height for every plot, facades chosen from what lies in
// front of each building cell, upper floors and roofs, then the doors.
#include <cstdlib>

#include "game/genworldgrid.h"
#include "game/tiles.h"

namespace {

void setground(int32_t x, int32_t z, int32_t type, int32_t rotation) {
  worldgrid[x][0][z][0] = static_cast<uint8_t>(type);
  worldgrid[x][0][z][1] = static_cast<uint8_t>(rotation);
}

// One draw gives the whole plot from (x, z) on, a rectangle bounded by
// sidewalks, one height.
void plotheight(int32_t x, int32_t z) {
  // Gives 2 to 6. At least 2, because 1 still means free and would let the plot be drawn again; at
  // most 6, so the top floor at level 5 fits the grid.
  const int32_t h = rand() % 5 + 2;
  for (int32_t k = x; k <= 198 && buildingdata[k][z] == 1; k++) {
    buildingdata[k][z] = h;
    for (int32_t c = z + 1; c <= 199 && buildingdata[k][c] == 1; c++) buildingdata[k][c] = h;
  }
}

bool sidewalkat(int32_t x, int32_t z) { return groundtype(x, z) == tiletype_sidewalk0sided; }
bool streetat(int32_t x, int32_t z) { return groundtype(x, z) == tiletype_street; }

// The facade of an empty building cell; later rules overwrite earlier ones.
void facade(int32_t x, int32_t z) {
  struct Rule {
    bool holds;
    int32_t type, rotation;
  };
  const Rule rules[] = {
      {sidewalkat(x, z + 1), tiletype_buildingbottomblankwall, 0},
      {sidewalkat(x + 1, z), tiletype_buildingbottomblankwall, 1},
      {sidewalkat(x, z - 1), tiletype_buildingbottomblankwall, 2},
      {sidewalkat(x - 1, z), tiletype_buildingbottomblankwall, 3},
      {sidewalkat(x, z + 1) && streetat(x, z + 2), tiletype_buildingbottomwindow, 0},
      {sidewalkat(x + 1, z) && streetat(x + 2, z), tiletype_buildingbottomwindow, 1},
      {sidewalkat(x, z - 1) && streetat(x, z - 2), tiletype_buildingbottomwindow, 2},
      {sidewalkat(x - 1, z) && streetat(x - 2, z), tiletype_buildingbottomwindow, 3},
      {sidewalkat(x - 1, z) && sidewalkat(x, z + 1), tiletype_buildingbottomcorner, 0},
      {sidewalkat(x + 1, z) && sidewalkat(x, z + 1), tiletype_buildingbottomcorner, 1},
      {sidewalkat(x + 1, z) && sidewalkat(x, z - 1), tiletype_buildingbottomcorner, 2},
      {sidewalkat(x - 1, z) && sidewalkat(x, z - 1), tiletype_buildingbottomcorner, 3},
  };
  for (const Rule& rule : rules) {
    if (rule.holds) setground(x, z, rule.type, rule.rotation);
  }
}

// Empty ground gets a roof here but nothing from middletype, so a building is hollow between its
// ground and its top level.
int32_t toptype(int32_t ground) {
  switch (ground) {
    case tiletype_nothing: return tiletype_buildingtoproofcenter;
    case tiletype_buildingbottomcorner: return tiletype_buildingtopcorner;
    case tiletype_buildingbottomblankwall:
    case tiletype_buildingbottomdoor: return tiletype_buildingtopblankwall;
    case tiletype_buildingbottomwindow: return tiletype_buildingtopwindow;
    default: return tiletype_nothing;
  }
}

int32_t middletype(int32_t ground) {
  switch (ground) {
    case tiletype_buildingbottomcorner: return tiletype_buildingmiddlecorner;
    case tiletype_buildingbottomblankwall:
    case tiletype_buildingbottomdoor: return tiletype_buildingmiddleblankwall;
    case tiletype_buildingbottomwindow: return tiletype_buildingmiddlewindow;
    default: return tiletype_nothing;
  }
}

void upperfloors(int32_t x, int32_t z) {
  const int32_t h = buildingdata[x][z];
  const int32_t g = worldgrid[x][0][z][0];
  // Height 4 gives middle floors at levels 1 and 2 and the top at 3; height 2 has only a top, at
  // level 1.
  for (int32_t y = 1; y <= h - 1; y++) {
    worldgrid[x][y][z][0] = static_cast<uint8_t>(y == h - 1 ? toptype(g) : middletype(g));
    worldgrid[x][y][z][1] = worldgrid[x][0][z][1];
  }
}

void setdoor(int32_t x, int32_t z) {
  // Only the type changes: the rotation set by the facade stays, so the door faces the same way as
  // the wall it replaces.
  if (x >= 0 && z >= 0 && x < worldsize && z < worldsize) worldgrid[x][0][z][0] = tiletype_buildingbottomdoor;
}

// Cells of empty ground from (x, z) on in steps of (dx, dz), (x, z) included.
int32_t interiorrun(int32_t x, int32_t z, int32_t dx, int32_t dz) {
  int32_t count = 0;
  // Both steps are 0 or 1, so only the upper bounds need a test. An empty start cell counts
  // itself, and the result of at least 1 is what lets doors use it as a divisor.
  while (x < worldsize && z < worldsize && groundtype(x, z) == tiletype_nothing) {
    count++;
    x += dx;
    z += dz;
  }
  return count;
}

// The doors of the building whose interior starts at (x, z): one on each
// side that faces a street, at least one, sometimes more.
void doors(int32_t x, int32_t z) {
  const int32_t buildingxsize = interiorrun(x, z, 1, 0);
  const int32_t buildingzsize = interiorrun(x, z, 0, 1);
  // Marks the building as handled, so the scan in pass 4 does not start on it again from another
  // of its cells. The inclusive end also takes in the facade row beyond the interior.
  for (int32_t k = x; k <= x + buildingxsize && k < worldsize; k++) {
    for (int32_t c = z; c <= z + buildingzsize && c < worldsize; c++) buildinggrid[k][c] = 0;
  }
  int32_t doorcount = 0;
  int32_t middlex = x + rand() % buildingxsize;
  int32_t middlez = z + rand() % buildingzsize;
  // Going outwards from the interior come facade, sidewalk and street. With x = 10 and a size of
  // 3, the low side has its door at 9 and looks for street at 7; the high side has its door at 13
  // and looks at 15.
  if (streetat(x - 3, middlez)) {
    setdoor(x - 1, middlez);
    doorcount++;
  }
  if (streetat(x + buildingxsize + 2, middlez)) {
    setdoor(x + buildingxsize, middlez);
    doorcount++;
  }
  if (streetat(middlex, z - 3)) {
    setdoor(middlex, z - 1);
    doorcount++;
  }
  if (streetat(middlex, z + buildingzsize + 2)) {
    setdoor(middlex, z + buildingzsize);
    doorcount++;
  }
  // New positions are drawn for the extra doors, which are placed without looking for a street.
  middlex = x + rand() % buildingxsize;
  middlez = z + rand() % buildingzsize;
  // A building without a door gets one here for certain and skips the draw in the other branch, so
  // the number of rand() calls varies. Reordering the draws would change the buildings that
  // follow.
  if (doorcount == 0) {
    setdoor(x - 1, middlez);
  } else if (rand() % 5 == 0) {
    setdoor(x - 1, middlez);
  }
  if (rand() % 5 == 0) setdoor(x + buildingxsize, middlez);
  if (rand() % 5 == 0) setdoor(middlex, z - 1);
  if (rand() % 5 == 0) setdoor(middlex, z + buildingzsize);
}

}  // namespace

void genworldgrid_part3() {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) buildingdata[x][z] = groundtype(x, z) == tiletype_nothing ? 1 : 0;
  }
  for (int32_t x = 1; x <= 198; x++) {
    for (int32_t z = 1; z <= 198; z++) {
      if (buildingdata[x][z] == 1) plotheight(x, z);
    }
  }
  // Facades look only for sidewalk and street, which this loop does not write, so the order of the
  // scan does not affect the result.
  for (int32_t x = 1; x <= 198; x++) {
    for (int32_t z = 1; z <= 198; z++) {
      if (groundtype(x, z) == tiletype_nothing) facade(x, z);
    }
  }
  // Must follow the facades, since each upper floor is derived from the ground tile. Cells at the
  // border that are still 1 received no height and are passed over.
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      if (buildingdata[x][z] >= 2) upperfloors(x, z);
    }
  }
}

void genworldgrid_part4() {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) buildinggrid[x][z] = groundtype(x, z) == tiletype_nothing ? 1 : 0;
  }
  // The scan reaches a building's interior at its lowest x and, there, its lowest z, the corner
  // from which doors measures both sizes.
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      if (buildinggrid[x][z] == 1) doors(x, z);
    }
  }
}
