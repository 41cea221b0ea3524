// The golden run's player: reads the game's state before each frame and
// answers with pad 0's record. It waits on the title screen, starts a game,
// hunts until it has killed a zombie, a big monster and a robot (flying
// once on the way), then stands among the people until they end the game,
// waits on the title screen with the last score and starts a second game.
#pragma once

#include <cstdint>

#include "console/pad.h"

namespace maskopoltest {

class Pilot {
 public:
  // Pad 0's record for this frame, from the state the last frame left.
  PadData pad(int64_t frame);
  // True once the second game has run for a while: the run may end.
  bool done() const { return phase_ == Phase::Done; }
  int kills(int type) const { return kills_[type]; }
  int gamesOver() const { return gamesOver_; }

 private:
  enum class Phase { Title, Hunt, Die, SecondTitle, SecondGame, Done };

  void countKills();
  PadData hunt(int64_t frame);
  PadData die(int64_t frame);

  Phase phase_ = Phase::Title;
  int64_t phaseStart_ = 0;
  int kills_[3] = {0, 0, 0};
  int counted_[3] = {0, 0, 0};
  bool flown_ = false;
  int gamesOver_ = 0;
  int lastState_ = 0;
};

}  // namespace maskopoltest
