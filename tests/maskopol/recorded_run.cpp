/*
 * Plays four frames of the game once and keeps the graphics calls, game state and score for tests
 * to inspect. The pad callback runs before a frame and also overwrites globals to stage its scene;
 * afterFrame then stores what came of it.
 */
#include "recorded_run.h"

#include <cstring>

#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/people.h"
#include "game/tiles.h"
#include "game_run.h"

namespace maskopoltest {


// The first caller pays for the run and later ones get the same static record, so all of them see
// one result.
const RecordedRun& recordedRun() {
  static RecordedRun record;
  static bool done = false;
  if (done) return record;
  done = true;
  RunScript script;
  script.frames = 4;
  script.trace = true;
  script.pad = [](int64_t frame) {
    PadData data{};
    data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
    if (frame == 2) {
      data.buttons = PAD_BTN_CROSS;
      playerhealth = 99.2f;
      playerenergy = 0.0f;
    }
    if (frame == 3) {
      // Empties the world so that only the two tiles and two people placed below can appear in the
      // trace.
      std::memset(worldgrid, 0, sizeof worldgrid);
      std::memset(bumpgrid, 0, sizeof bumpgrid);
      worldgrid[129][0][100][0] = tiletype_sidewalk0sided;  // 29 cells away: drawn
      worldgrid[130][0][100][0] = tiletype_street;          // 30 cells away: not drawn
      playerxpos = playerzpos = 1000.0f;
      playerypos = 40.0f;
      playerxgridpos = playerzgridpos = 100;
      std::memset(personcount, 0, sizeof personcount);
      totalpersoncount = 0;
      makeperson(0, 1200, -5, 1200);  // 20 cells away on both axes: drawn
      makeperson(2, 1210, -5, 1000);  // 21 cells away on one: not drawn
      // Looks straight down, with the turning speeds zeroed so that the step does not move the
      // view off it.
      camxang = -1.5707964f;
      camxangmov = camyangmov = 0.0f;
    }
    if (frame == 4) {
      // One touch from a zombie ends the game within this frame.
      playerhealth = 0.1f;
      score = 17;
      makeperson(0, playerxpos + 3.0f, playerypos, playerzpos);
    }
    return data;
  };
  script.afterFrame = [](int64_t frame, const std::vector<GpuTraceCall>& calls) {
    if (frame == 2) record.title = calls;
    if (frame == 3) record.play = calls;
    if (frame == 4) record.gameover = calls;
    record.state[frame] = gamestate;
    record.score[frame] = score;
  };
  runMaskopol(script);
  return record;
}

}  // namespace maskopoltest
