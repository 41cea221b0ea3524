// Opening and closing a frame.
#pragma once

void clearscreen();
void drawscreen();
