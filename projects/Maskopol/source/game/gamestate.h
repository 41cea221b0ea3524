// Maskopol's global state: the game flow, the scores, the view ranges, the
// hero and the camera. Positions are world units (a city cell is 10 x 10,
// y up); angles are radians.
#pragma once

#include <cstdint>

extern int32_t gamestate;   // 0 before the first frame, 1 title, 2 playing, 3 game over
extern int32_t score;       // points of the current (or last) game
extern int32_t highscore;   // best score so far; kept in the score file
extern int32_t experience;  // points over all games; kept in the experience file

constexpr float gamespeed = 2.0f;    // step factor of every rate in play
extern int32_t worldviewrange;       // 30: radius of the drawn city, in cells
extern int32_t peopleviewrange;      // 20: half-width of the square of live people

extern float playerxpos, playerypos, playerzpos;           // feet
extern float playerxposmov, playeryposmov, playerzposmov;  // per unit of game speed
extern float playeryang;  // faces (cos, sin) of it in (x, z); never wrapped
extern int32_t playerxgridpos, playerzgridpos;
extern int32_t playergrounded, playerjumping, playerflying, playerattackingl, playerattackingr;
extern float playerframeprogress;                 // blend from the last to the next pose
extern int32_t playerlastframe, playernextframe;  // hero poses 0 to 7
extern float playerhealth, playerenergy;          // 0 to 100
extern float playerhealthregenwait, playerenergyregenwait;

extern float camxpos, camypos, camzpos;
extern float camxang, camyang, camzang;  // pitch (negative lifts the camera), yaw, roll (0)
extern float camxangmov, camyangmov;
extern float camdist;
