// The mouse as pad 0's right stick, for a game that turns its camera by
// that stick: while it has the window's focus and the game runs, each poll
// turns the motion since the last one into a push of the stick, so that
// how far the camera turns follows how far the mouse went. A mouse held
// still reads as a stick at rest at once.
//
// The games count a push of up to 0.2 of the way as none, so motion too
// small for that is kept (for a few polls) until there is enough; motion
// beyond the stick's rim in one poll is lost, as a stick stops at its rim.
#pragma once

#include <cstdint>

namespace pad {

struct StickReading {
  uint16_t horizontal = 128;  // 0..255, 0 at the left
  uint16_t vertical = 128;    // 0..255, 0 at the top

  bool atRest() const { return horizontal == 128 && vertical == 128; }
  bool operator==(const StickReading&) const = default;
};

class MouseStick {
 public:
  // Stick units (128 to the rim) one pixel of motion pushes. Maskopol turns
  // its camera by 0.12 radians per unit of stick and frame (with its easing),
  // so a pixel turns it by about 0.13 degrees: 300 pixels, 40 degrees.
  static constexpr double kUnitsPerPixel = 2.5;
  // The most a push may be: the rim.
  static constexpr double kRimUnits = 127.0;
  // A push of this many units or less counts as none in the games.
  static constexpr double kCentredUnits = 25.6;
  // Motion too small to push the stick is forgotten after this many polls
  // without any.
  static constexpr int kForgetAfterIdlePolls = 10;

  // Whether the game turns its camera by the right stick (else the mouse
  // never steers), whether the window has the focus, whether the game is
  // paused. The stick lets go of the motion it held when it stops steering.
  void setEnabled(bool enabled) { set(enabled_, enabled); }
  void setFocused(bool focused) { set(focused_, focused); }
  void setPaused(bool paused) { set(paused_, paused); }
  // The mouse steers now: the window should hold the pointer (relative mode).
  bool steers() const { return enabled_ && focused_ && !paused_; }

  // Motion in pixels (right and down positive); ignored unless it steers.
  void move(int dx, int dy);

  // The right stick as the motion since the last poll pushes it.
  StickReading reading() const;
  // The reading was taken by a pad poll.
  void polled();

 private:
  void set(bool& flag, bool value);
  struct Push {
    double x = 0, y = 0;
    bool clamped = false;
  };
  Push push() const;

  bool enabled_ = false;
  bool focused_ = false;
  bool paused_ = false;
  double pendingX_ = 0;  // stick units not yet pushed
  double pendingY_ = 0;
  bool movedSincePoll_ = false;
  int idlePolls_ = 0;
};

}  // namespace pad
