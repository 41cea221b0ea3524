// The hero's poses and the people's animation frames, built once at set-up
// from the character meshes, and the characters' texture coordinates fitted
// into their quarters of the world image.
#pragma once

#include <cstdint>

constexpr int32_t heroposecount = 8;    // 0-3 walking cycle, 4 jump, 5 flight, 6-7 strikes
constexpr int32_t personframecount = 100;  // entries 0 to 80 are used

// Pose p's vertex array: standing, walking1, standing, walking2, jumping,
// flying, attackl, attackr.
extern float* herovertexarray[heroposecount];
// Entry 20k + j blends key 20k into key 20k + 20 at j / 20; the keys 0, 20,
// 40, 60, 80 are standing, walking1, standing, walking2, standing.
extern float* zombievertexarray[personframecount];
extern float* bigmonstervertexarray[personframecount];
extern float* robotvertexarray[personframecount];

// Fills the hero pose table (projectsetup step 2).
void setupheroposes();
// Builds the three people frame tables, zombie, big monster, robot (step 3).
void setuppeopleframes();
// Flips every character's v, then moves each picture into its quarter of
// the world image (step 7). Run once.
void fitcharactertextures();
