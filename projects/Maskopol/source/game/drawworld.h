// The 3-D view: the city around the hero and the hero himself.
#pragma once

// Each frame of play, after play: the camera that follows the hero, the
// circle of cells within worldviewrange, the hero blended between his poses,
// the people near him in their animation frames.
void drawworld();

// out = (1 - p) x last + p x next, coordinate by coordinate, for count
// vertices: the hero between his last and next pose.
void blendpose(float* out, const float* last, const float* next, float p, int count);
