// The HUD box and the title screen, on a virtual screen 550 units high.
#pragma once

// Last in every frame of the title screen and of play: a framed box with
// the high score, score, experience, health and energy.
void drawhud();

// Each frame of the title screen, before drawhud: the title picture on its
// own background colour and "Press X to play" under it.
void drawtitlescreen();
