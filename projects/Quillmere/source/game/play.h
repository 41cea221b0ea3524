// One step of the walk.
#pragma once

// Rolls the ball under pad 0's left stick (its horizontal share only) with
// inertia and gravity, jumps on Cross near the floor, pushes the ball out of
// the zebra, keeps the ball in bounds and re-derives its velocity from where
// it really went, rolls the zebra left (placing it again ahead of the camera
// once it leaves the view) and eases the camera after the ball. Every rate
// is per step, scaled by gamespeed; Quillmere passes 1.0.
void play(float gamespeed);
