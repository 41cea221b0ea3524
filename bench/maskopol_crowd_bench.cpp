// Maskopol's heaviest scene: every person of the city gathered around the
// hero in its densest district. The benchmark starts a game from the title
// screen, then moves the hero to the walkable cell that sees the most tiles
// within the drawn circle and puts 500 people (zombies, big monsters and
// robots in turn) on the walkable cells nearest to him, five a cell. The
// hero stands still and is kept alive; the people walk to him and crowd
// round. After a settling time the frames are timed.
//
//   maskopol_crowd_bench [options of frame_bench_options.h; 600 frames unless --frames]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame_bench_table.h"
#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/people.h"
#include "game/tiles.h"

namespace {

constexpr uint64_t kStartPress = 40;   // frame whose pads press X on the title screen
constexpr uint64_t kSettling = 200;    // frames before timing starts
constexpr int32_t kCrowd = 500;

PadData atRest() {
  PadData data{};
  data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
  return data;
}

host::Recording startGame(uint64_t frames) {
  host::Recording recording;
  recording.seed = 1;
  recording.width = 1920;
  recording.height = 1080;
  for (uint64_t number : {uint64_t(0), kStartPress, kStartPress + 1}) {
    host::FrameRecord record;
    record.number = number;
    record.pads[0].connected = true;
    record.pads[0].data = atRest();
    if (number == kStartPress) record.pads[0].data.buttons = PAD_BTN_CROSS;
    recording.frames.push_back(record);
  }
  recording.endFrame = frames + 1;
  return recording;
}

int32_t tilesIn(int32_t x, int32_t z) {
  int32_t count = 0;
  for (int32_t y = 0; y < worldlevels; y++) {
    const int32_t t = worldgrid[x][y][z][0];
    if (t != tiletype_nothing && t < tiletypecount) count++;
  }
  return count;
}

// Tiles drawn around a hero standing in cell (px, pz): the drawn circle's.
int32_t tilesSeenFrom(const std::vector<int32_t>& tiles, int32_t px, int32_t pz) {
  const int32_t range = worldviewrange;
  int32_t count = 0;
  for (int32_t x = std::max(px - range, 0); x <= std::min(px + range, worldsize - 1); x++) {
    for (int32_t z = std::max(pz - range, 0); z <= std::min(pz + range, worldsize - 1); z++) {
      const int32_t dx = x - px, dz = z - pz;
      if (dx * dx + dz * dz < range * range) count += tiles[x * worldsize + z];
    }
  }
  return count;
}

struct Cell {
  int32_t x, z;
};

// The walkable cell (on every other row and column) that sees the most tiles.
Cell densestCell(int32_t* seen) {
  std::vector<int32_t> tiles(worldsize * worldsize);
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) tiles[x * worldsize + z] = tilesIn(x, z);
  }
  Cell best{playerxgridpos, playerzgridpos};
  *seen = -1;
  for (int32_t x = 0; x < worldsize; x += 2) {
    for (int32_t z = 0; z < worldsize; z += 2) {
      if (bumpgrid[x][z] != 0) continue;
      const int32_t count = tilesSeenFrom(tiles, x, z);
      if (count > *seen) {
        *seen = count;
        best = {x, z};
      }
    }
  }
  return best;
}

void moveHero(Cell cell) {
  playerxpos = camxpos = cell.x * 10.0f;
  playerzpos = camzpos = cell.z * 10.0f;
  playerypos = 40.0f;
  playerxposmov = playeryposmov = playerzposmov = 0.0f;
  playerxgridpos = cell.x;
  playerzgridpos = cell.z;
}

// Everybody leaves the city; kCrowd people fill the walkable cells nearest
// the hero's, five a cell, spread over the cell.
void gatherCrowd(Cell hero) {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) personcount[x][z] = 0;
  }
  totalpersoncount = 0;
  const float offsets[maxpersonspercell][2] = {{2, 2}, {8, 2}, {2, 8}, {8, 8}, {5, 5}};
  int32_t placed = 0;
  for (int32_t ring = 1; ring <= peopleviewrange && placed < kCrowd; ring++) {
    for (int32_t x = hero.x - ring; x <= hero.x + ring; x++) {
      for (int32_t z = hero.z - ring; z <= hero.z + ring; z++) {
        const bool onRing = std::abs(x - hero.x) == ring || std::abs(z - hero.z) == ring;
        if (!onRing || x < 0 || z < 0 || x >= worldsize || z >= worldsize || bumpgrid[x][z] != 0) continue;
        for (int32_t slot = 0; slot < maxpersonspercell && placed < kCrowd; slot++, placed++) {
          makeperson(placed % persontypecount, x * 10 + offsets[slot][0], -10.0f, z * 10 + offsets[slot][1]);
        }
      }
    }
  }
}

// The scene's hook: gathers the crowd once the game has started, then
// keeps the hero alive.
void crowdScene() {
  static bool gathered = false;
  if (gamestate != 2) return;
  if (!gathered) {
    int32_t seen = 0;
    const Cell hero = densestCell(&seen);
    moveHero(hero);
    gatherCrowd(hero);
    std::fprintf(stderr, "maskopol crowd: hero at cell (%d, %d), %d tiles in view, %d people\n", hero.x, hero.z,
                 seen, totalpersoncount);
    gathered = true;
  }
  playerhealth = 100.0f;
}

}  // namespace

int main(int argc, char** argv) {
  bench::BenchOptions options;
  if (!bench::parseBenchOptions(argc, argv, "maskopol_crowd_bench", false, &options)) return 2;
  const uint64_t frames = options.frames != 0 ? options.frames : 600;
  bench::BenchScene scene;
  scene.title = "the crowd around the hero in the densest district";
  scene.recording = startGame(kSettling + frames);
  scene.run.untimedFrames = kSettling;
  scene.run.afterFrame = crowdScene;
  return bench::runFrameTable("maskopol", scene, options);
}
