// Coilrun's per-frame hook.
#pragma once

// Called by the framework once per frame while the system menu is closed:
// binds the world texture, runs one game step and draws the frame.
void projectloop();
