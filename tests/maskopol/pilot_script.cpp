/*
 * Turns the game's global state into one pad record per frame. Each call to pad first recounts the
 * living people, then looks for the change of gamestate from 2 to 1 that marks a game over, and
 * only then lets the current phase choose sticks and buttons. Phases only move forward, timed from
 * phaseStart_ or ended by what happened in the game. Calls must come once per frame and in order,
 * because kills and game overs are found by comparing with the previous call.
 */
#include "pilot_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/gamestate.h"
#include "game/people.h"

namespace maskopoltest {
namespace {

constexpr int64_t kHuntFrames = 4000;  // gives up hunting after this long

PadData atRest() {
  PadData data{};
  data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
  return data;
}

// Maps -1..1 to a stick byte with 128 at rest: 1 gives 255, -1 gives 1, and 0.5 gives 192. The
// clamp matters only for values outside that range.
uint16_t axis(float value) { return static_cast<uint16_t>(std::clamp(128 + std::lround(value * 127.0f), 0L, 255L)); }

// Brings an angle into -pi..pi so that turns go the short way round: 6.0 becomes about -0.28.
float wrapped(float angle) {
  while (angle > 3.14159265f) angle -= 6.2831853f;
  while (angle < -3.14159265f) angle += 6.2831853f;
  return angle;
}

// The nearest live person, preferring the types not killed yet.
const person* nearestTarget(const int* kills) {
  const person* best = nullptr;
  float bestScore = 1e9f;
  const int32_t reach = peopleviewrange;
  for (int32_t x = std::max(playerxgridpos - reach, 0); x <= std::min(playerxgridpos + reach, 199); x++) {
    for (int32_t z = std::max(playerzgridpos - reach, 0); z <= std::min(playerzgridpos + reach, 199); z++) {
      for (int32_t a = 0; a < personcount[x][z]; a++) {
        const person& p = personlist[x][z][a];
        const float d = std::hypot(p.xpos - playerxpos, p.zpos - playerzpos);
        // A type already killed counts as 400 units farther away: one at 50 scores 450 and loses
        // to a new type at 300.
        const float score = d + (kills[p.type] > 0 ? 400.0f : 0.0f);
        if (score < bestScore) {
          bestScore = score;
          // Points into the live list, so it holds only until the game next moves or removes
          // people. Callers use it within the same frame.
          best = &p;
        }
      }
    }
  }
  return best;
}

// Walks towards the point and turns the camera to look along the way.
PadData walkTowards(float x, float z, bool walk) {
  PadData data = atRest();
  // w is the heading in the world, a the same heading as a stick angle relative to the camera.
  // With the target straight ahead, w equals camyang and a is -pi/2, which pushes the stick fully
  // up.
  const float w = std::atan2(z - playerzpos, x - playerxpos);
  const float a = w - 1.570796325f - camyang;
  if (walk) {
    data.ANA_L_H = axis(std::cos(a));
    data.ANA_L_V = axis(std::sin(a));
  }
  data.ANA_R_H = axis(std::clamp(wrapped(w - camyang) * 1.5f, -1.0f, 1.0f));
  // Keep the camera a little above the hero.
  data.ANA_R_V = axis(std::clamp((camxang + 0.25f) * 4.0f, -1.0f, 1.0f));
  return data;
}

}  // namespace

// Kills are inferred from a drop in a type's number across the city: 40 then 38 adds two. The
// counts are refreshed in every phase, but only drops during the hunt are added. A death and a
// spawn of the same type between two calls cancel out.
void Pilot::countKills() {
  int alive[3] = {0, 0, 0};
  for (int32_t x = 0; x < 200; x++)
    for (int32_t z = 0; z < 200; z++)
      for (int32_t a = 0; a < personcount[x][z]; a++) alive[personlist[x][z][a].type]++;
  for (int t = 0; t < 3; t++) {
    if (phase_ == Phase::Hunt && alive[t] < counted_[t]) kills_[t] += counted_[t] - alive[t];
    counted_[t] = alive[t];
  }
}

PadData Pilot::hunt(int64_t frame) {
  const person* target = nearestTarget(kills_);
  if (!target) return atRest();
  const float d = std::hypot(target->xpos - playerxpos, target->zpos - playerzpos);
  const float reach = persontype_radius[target->type] + 4.0f;
  // Walking stops 1.5 units inside striking distance, so a small drift does not put the target out
  // of reach.
  PadData data = walkTowards(target->xpos, target->zpos, d > reach - 1.5f);
  const float facing = wrapped(std::atan2(target->zpos - playerzpos, target->xpos - playerxpos) - playeryang);
  // Strikes on every eighth frame, square on 16 and triangle on 24, with the buttons up in between
  // so that each is a new press.
  if (d < reach && std::fabs(facing) < 0.8f && frame % 8 == 0) {
    data.buttons = frame % 16 == 0 ? PAD_BTN_SQUARE : PAD_BTN_TRIANGLE;
  }
  // One flight on the way, climbing a little.
  const int64_t t = frame - phaseStart_;
  if (!flown_ && t >= 150 && t < 230) {
    data.buttons = PAD_BTN_CIRCLE;
    data.ANA_R_V = axis(t < 170 ? -1.0f : 0.0f);
    if (t == 229) flown_ = true;
  }
  return data;
}

// Presses nothing and stays close to the nearest person. No timer ends this phase; only the game
// over seen in pad does.
PadData Pilot::die(int64_t) {
  const person* target = nearestTarget(kills_);
  if (!target) return atRest();
  const float d = std::hypot(target->xpos - playerxpos, target->zpos - playerzpos);
  return walkTowards(target->xpos, target->zpos, d > 6.0f);
}

PadData Pilot::pad(int64_t frame) {
  countKills();
  if (lastState_ == 2 && gamestate == 1) {
    gamesOver_++;
    std::printf("frame %lld: game over, score %d, high score %d, experience %d\n", static_cast<long long>(frame), score,
                highscore, experience);
    // Also ends a hunt in which the hero dies early.
    phase_ = phase_ == Phase::SecondGame ? Phase::Done : Phase::SecondTitle;
    phaseStart_ = frame;
  }
  lastState_ = gamestate;
  PadData data = atRest();
  const int64_t t = frame - phaseStart_;
  switch (phase_) {
    case Phase::Title:
      if (t == 40) {
        data.buttons = PAD_BTN_CROSS;
        phase_ = Phase::Hunt;
        phaseStart_ = frame;
      }
      break;
    case Phase::Hunt:
      data = hunt(frame);
      if ((kills_[0] > 0 && kills_[1] > 0 && kills_[2] > 0 && flown_) || t > kHuntFrames) {
        std::printf("frame %lld: kills %d %d %d, score %d, health %.1f\n", static_cast<long long>(frame), kills_[0],
                    kills_[1], kills_[2], score, playerhealth);
        phase_ = Phase::Die;
        phaseStart_ = frame;
      }
      break;
    case Phase::Die: data = die(frame); break;
    case Phase::SecondTitle:
      if (t == 90) {
        data.buttons = PAD_BTN_CROSS;
        phase_ = Phase::SecondGame;
        phaseStart_ = frame;
      }
      break;
    case Phase::SecondGame:
      // Aims 50 units ahead along the camera's own yaw, so he walks straight and the camera does
      // not turn.
      data = walkTowards(playerxpos + std::cos(camyang) * 50, playerzpos + std::sin(camyang) * 50, true);
      if (t >= 120) phase_ = Phase::Done;
      break;
    case Phase::Done: break;
  }
  return data;
}

}  // namespace maskopoltest
