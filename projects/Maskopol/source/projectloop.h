// Maskopol's per-frame hook: the game flow.
#pragma once

// Called by the framework once per frame while the system menu is closed:
// title screen, play, or the game over that returns to the title.
void projectloop();
