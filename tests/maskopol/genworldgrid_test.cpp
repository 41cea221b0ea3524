// The city generator: the documented hand-made cases with rand() forced,
// and invariants of whole cities over many seeds.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "forced_rand.h"
#include "game/genworldgrid.h"
#include "game/tiles.h"
#include "world_fixture.h"

namespace maskopoltest {
namespace {

// Runs the passes in ascending order with the bump grid last. The tests of a single pass skip this
// and build by hand the world that the pass starts from.
void generate() {
  genworldgrid_part0();
  genworldgrid_part1();
  genworldgrid_part2();
  genworldgrid_part3();
  genworldgrid_part4();
  genworldgrid_part6();
  genworldbumpgrid();
}

TEST(CityGenerator, AllZeroDrawsMakeOneIslandWithoutStreets) {
  // An empty sequence makes every rand() call return 0 until the object goes out of scope.
  ForcedRand zero({}, 0);
  generate();
  for (int32_t bx = 0; bx < worldblocks; bx++) {
    for (int32_t bz = 0; bz < worldblocks; bz++) {
      const bool island = bx >= 8 && bx <= 12 && bz >= 8 && bz <= 12;
      EXPECT_EQ(watergrid[bx][bz], island ? 0 : 1) << bx << "," << bz;
    }
  }
  int streets = 0;
  for (int32_t x = 0; x < worldsize; x++)
    for (int32_t z = 0; z < worldsize; z++)
      if (typeAt(x, z) == tiletype_street || typeAt(x, z) == tiletype_streetwithline) streets++;
  EXPECT_EQ(streets, 0);
  // The island's edge is a shore sidewalk, its inside one building.
  EXPECT_EQ(bumpgrid[39][50], 0);
  // In bumpgrid 0 means walkable and 1 means blocked, so the shore can be walked on and the
  // building cannot be entered here.
  EXPECT_EQ(bumpgrid[50][50], 1);
}

TEST(CityGenerator, SingleStreetBlockBecomesAStreetSquareRingedBySidewalk) {
  fillWorld(tiletype_water);
  // The order of the fills matters because each overwrites the one before: sea, then a piece of
  // empty land, then one 5 x 5 block of street inside it.
  fillCells(50, 50, 100, 100, tiletype_nothing);
  fillCells(70, 70, 74, 74, tiletype_street);
  ForcedRand zero({}, 0);  // every alley attempt lands in the sea
  genworldgrid_part2();
  for (int32_t x = 70; x <= 74; x++) {
    for (int32_t z = 70; z <= 74; z++) {
      // The sidewalk takes the outermost cells of the block, leaving 3 x 3 of street: (70, 72)
      // turns into sidewalk while (72, 72) stays street.
      const bool ring = x == 70 || x == 74 || z == 70 || z == 74;
      EXPECT_EQ(typeAt(x, z), ring ? tiletype_sidewalk0sided : tiletype_street) << x << "," << z;
    }
  }
  // The neighbour just outside is still empty, so the ring was cut from the street block and not
  // added around it.
  EXPECT_EQ(typeAt(69, 72), tiletype_nothing);
}

struct FacadeCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> sidewalks;  // offsets from (100, 100)
  std::vector<std::pair<int32_t, int32_t>> streets;
  // type is expected at level 0 and toptype at level 1, with the same rotation on both.
  int32_t type, rotation, toptype;
};

TEST(CityGenerator, FacadesFollowWhatLiesInFront) {
  // Rotation tells which way a wall faces: 0 is +z, 1 is +x and 3 is -x. A sidewalk on one side
  // alone gives a blank wall, a street right behind that sidewalk turns it into a window, and
  // sidewalks on two adjoining sides give a corner. With nothing in front, the ground level stays
  // empty and only the roof is placed.
  const FacadeCase cases[] = {
      {"corner -x +z", {{-1, 0}, {0, 1}}, {}, tiletype_buildingbottomcorner, 0, tiletype_buildingtopcorner},
      {"corner +x -z", {{1, 0}, {0, -1}}, {}, tiletype_buildingbottomcorner, 2, tiletype_buildingtopcorner},
      {"window +z", {{0, 1}}, {{0, 2}}, tiletype_buildingbottomwindow, 0, tiletype_buildingtopwindow},
      {"window -x", {{-1, 0}}, {{-2, 0}}, tiletype_buildingbottomwindow, 3, tiletype_buildingtopwindow},
      {"blank wall +x", {{1, 0}}, {}, tiletype_buildingbottomblankwall, 1, tiletype_buildingtopblankwall},
      {"interior", {}, {}, tiletype_nothing, 0, tiletype_buildingtoproofcenter},
  };
  for (const FacadeCase& c : cases) {
    // Refilled for every case, since the sidewalks, streets and upper levels of the previous one
    // would otherwise still be there.
    fillWorld(tiletype_water);
    setCell(100, 100, tiletype_nothing);
    for (auto [dx, dz] : c.sidewalks) setCell(100 + dx, 100 + dz, tiletype_sidewalk0sided);
    for (auto [dx, dz] : c.streets) setCell(100 + dx, 100 + dz, tiletype_street);
    ForcedRand zero({}, 0);  // every plot 2 storeys high
    genworldgrid_part3();
    EXPECT_EQ(typeAt(100, 100), c.type) << c.name;
    EXPECT_EQ(rotationAt(100, 100), c.rotation) << c.name;
    EXPECT_EQ(typeAt(100, 100, 1), c.toptype) << c.name;
    EXPECT_EQ(rotationAt(100, 100, 1), c.rotation) << c.name;
    // Two storeys occupy levels 0 and 1, so the next level up has to be empty.
    EXPECT_EQ(typeAt(100, 100, 2), tiletype_nothing) << c.name;
  }
}

TEST(CityGenerator, PlotWithAStreetInFrontGetsADoorOnThatSide) {
  fillWorld(tiletype_water);
  // Builds a ring of wall from 99 to 103 around a 3 x 3 inside. The sidewalk and the street run
  // along its -x side only, so that is where the door belongs.
  fillCells(99, 99, 103, 103, tiletype_buildingbottomblankwall);
  fillCells(100, 100, 102, 102, tiletype_nothing);
  fillCells(98, 95, 98, 107, tiletype_sidewalk0sided);
  fillCells(97, 95, 97, 107, tiletype_street);
  // middlex, middlez, then the second pair, then no extra door.
  ForcedRand draws({0, 2, 0, 0}, 1);
  genworldgrid_part4();
  // The second draw is the offset along z from the first inside cell: 100 + 2 = 102, on the wall
  // at x 99.
  EXPECT_EQ(typeAt(99, 102), tiletype_buildingbottomdoor);
  int doors = 0;
  for (int32_t x = 95; x <= 105; x++)
    for (int32_t z = 95; z <= 105; z++) doors += typeAt(x, z) == tiletype_buildingbottomdoor ? 1 : 0;
  EXPECT_EQ(doors, 1);
  // The four listed draws plus four that return 1. A different count means the pass draws
  // differently, and the forced values may no longer line up with their uses.
  EXPECT_EQ(randCalls(), 8);
}

TEST(CityGenerator, PlotWithoutStreetGetsItsDoorOnTheMinusXSide) {
  fillWorld(tiletype_water);
  fillCells(99, 99, 102, 102, tiletype_buildingbottomblankwall);
  fillCells(100, 100, 101, 101, tiletype_nothing);
  ForcedRand draws({1, 1, 0, 1}, 1);
  genworldgrid_part4();
  // No side has a street here. The second draw is 1, which puts the door at z 100 + 1 = 101.
  EXPECT_EQ(typeAt(99, 101), tiletype_buildingbottomdoor);
  // The same offset along x on the -z wall, which must keep its blank wall.
  EXPECT_EQ(typeAt(101, 99), tiletype_buildingbottomblankwall);
}

// Each 4-connected region of empty level-0 cells (a building's inside).
std::vector<std::vector<std::pair<int32_t, int32_t>>> interiors() {
  // Static storage keeps this large array off the stack, but it also survives between calls, so it
  // is cleared first.
  static bool seen[worldsize][worldsize];
  for (auto& row : seen)
    for (bool& s : row) s = false;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> regions;
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      if (seen[x][z] || typeAt(x, z) != tiletype_nothing) continue;
      std::vector<std::pair<int32_t, int32_t>> region, stack{{x, z}};
      // Cells are marked when pushed, not when popped, so one that is reachable from two
      // neighbours enters the stack once.
      seen[x][z] = true;
      while (!stack.empty()) {
        auto [cx, cz] = stack.back();
        stack.pop_back();
        region.push_back({cx, cz});
        const int32_t steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& s : steps) {
          const int32_t nx = cx + s[0], nz = cz + s[1];
          // The range tests come first so that seen is not read outside the grid.
          if (nx < 0 || nz < 0 || nx >= worldsize || nz >= worldsize || seen[nx][nz]) continue;
          if (typeAt(nx, nz) != tiletype_nothing) continue;
          seen[nx][nz] = true;
          stack.push_back({nx, nz});
        }
      }
      regions.push_back(region);
    }
  }
  return regions;
}

// Looks at the four neighbours of each cell and stops at the first door. Neighbours are read
// without a range check, so a region must not touch the edge of the grid; the rim of sea keeps
// buildings away from it.
bool hasDoorBeside(const std::vector<std::pair<int32_t, int32_t>>& region) {
  for (auto [x, z] : region) {
    const int32_t steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& s : steps)
      if (typeAt(x + s[0], z + s[1]) == tiletype_buildingbottomdoor) return true;
  }
  return false;
}

TEST(CityGenerator, InvariantsHoldForManySeeds) {
  for (unsigned seed = 1; seed <= 12; seed++) {
    // No ForcedRand is alive here, so rand() draws from random(), which glibc's srand seeds. A
    // failing seed therefore gives the same city again.
    std::srand(seed);
    generate();
    for (int32_t x = 0; x < worldsize; x++) {
      for (int32_t z = 0; z < worldsize; z++) {
        const bool sea = x <= 23 || z <= 23 || x >= 176 || z >= 176;
        if (sea) {
          EXPECT_EQ(typeAt(x, z), tiletype_water) << "seed " << seed << " cell " << x << "," << z;
        }
        // This range is the exact complement of the sea above, so a walkable cell in the rim
        // fails.
        if (bumpgrid[x][z] == 0) {
          EXPECT_TRUE(x >= 24 && x <= 175 && z >= 24 && z <= 175) << "seed " << seed << " walkable " << x << "," << z;
        }
        for (int32_t y = 0; y < worldlevels; y++) {
          // Entry 0 is the tile type and entry 1 its quarter turn. Both serve as indices into the
          // tile tables, so a value out of range ends the test at once.
          ASSERT_LT(worldgrid[x][y][z][0], tiletypecount);
          ASSERT_LT(worldgrid[x][y][z][1], 4);
        }
      }
    }
    int buildings = 0;
    for (const auto& region : interiors()) {
      buildings++;
      EXPECT_TRUE(hasDoorBeside(region)) << "seed " << seed << ": building at " << region[0].first << ","
                                         << region[0].second << " has no door";
    }
    // Without a minimum, a city with no buildings would pass the door check.
    EXPECT_GT(buildings, 20) << "seed " << seed;
  }
}

}  // namespace
}  // namespace maskopoltest
