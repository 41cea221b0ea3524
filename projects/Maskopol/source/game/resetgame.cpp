#include "game/resetgame.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/people.h"
#include "game/savefiles.h"
#include "game/viewcamera.h"

namespace {

constexpr int32_t kMaxStartDraws = 1000000;
constexpr int32_t kMaxPopulationDraws = 4000000;

// The files to be written are written together, so that a game over
// never leaves a new score beside the old experience.
void keepscores() {
  savefilevalue writes[2];
  int32_t writecount = 0;
  if (highscore < score) {
    highscore = score;
    writes[writecount++] = {scorefilename, highscore};
  } else {
    highscore = readsavefile(scorefilename, 0);
  }
  if (experience != 0) {
    writes[writecount++] = {experiencefilename, experience};
  } else {
    experience = readsavefile(experiencefilename, experience);
  }
  writesavefiles(writes, writecount);
}

void newcity() {
  genworldgrid_part0();
  genworldgrid_part1();
  genworldgrid_part2();
  genworldgrid_part3();
  genworldgrid_part4();
  genworldgrid_part6();
  genworldbumpgrid();
}

// Draws cells until one is walkable. A generator that keeps returning the
// same numbers (a test that forces rand) would draw forever, so after far
// more draws than any real city needs the first walkable cell in scan order
// is taken instead.
void findstartcell(int32_t* x, int32_t* z) {
  for (int32_t attempt = 0; attempt < kMaxStartDraws && bumpgrid[*x][*z] == 1; attempt++) {
    *x = rand() % 200;
    *z = rand() % 200;
  }
  for (int32_t cx = 0; cx < worldsize && bumpgrid[*x][*z] == 1; cx++) {
    for (int32_t cz = 0; cz < worldsize && bumpgrid[*x][*z] == 1; cz++) {
      if (bumpgrid[cx][cz] == 0) {
        *x = cx;
        *z = cz;
      }
    }
  }
}

void placehero() {
  int32_t x = 100, z = 100;
  findstartcell(&x, &z);
  playerxpos = x * 10;
  playerzpos = z * 10;
  playerypos = 40.0f;
  playerxgridpos = static_cast<int32_t>((playerxpos + 5) / 10);
  playerzgridpos = static_cast<int32_t>((playerzpos + 5) / 10);
  playerframeprogress = 0.5f;
  playerlastframe = 1;
  playernextframe = 2;
  playerhealth = 100.0f;
  playerenergy = 100.0f;
  playerhealthregenwait = 0.0f;
  playerenergyregenwait = 0.0f;
  camxpos = playerxpos;
  camypos = 40.0f;
  camzpos = playerzpos;
  camviewdist = camviewreach;  // nothing known in the way yet: the first step pulls in as needed
}

// Removes the first person of every occupied cell; the others stay, with
// their positions and states, into the next game.
void thinpeople() {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      if (personcount[x][z] > 0) removepersonfromlist(x, z, 0);
    }
  }
}

// Fills the city up to 500 people on walkable, empty cells away from the
// hero. A forced generator could keep failing the test, so the draws stop
// after far more attempts than any real city needs.
void populate() {
  for (int32_t attempt = 0; totalpersoncount < 500 && attempt < kMaxPopulationDraws; attempt++) {
    const int32_t x = rand() % 200;
    const int32_t z = rand() % 200;
    if (bumpgrid[x][z] != 0 || personcount[x][z] != 0 || !awayfromhero(x, z)) continue;
    const int32_t type = rand() % 3;
    makeperson(type, x * 10, -10.0f, z * 10);
  }
}

}  // namespace

void addpoints(int* value, int points) {
  const int max = std::numeric_limits<int>::max();
  *value = *value > 0 && points > max - *value ? max : *value + points;
}

void resetgame() {
  keepscores();
  thinpeople();
  newcity();
  placehero();
  populate();
}
