// One step of the snake game.
#pragma once

// Steers by both sticks of pad 0, moves the head, lays the trail, eats and
// places new food, and restarts the game when the head leaves the field or
// touches its own body. gamespeed scales every rate; Coilrun passes 1.0.
void play(float gamespeed);
