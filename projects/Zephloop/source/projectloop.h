// Zephloop's per-frame hook.
#pragma once

// Called by the framework once per frame while the system menu is closed:
// one step of the race, then the world and the HUD.
void projectloop();
