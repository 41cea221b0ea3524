// Quillmere's per-frame hook.
#pragma once

// Called by the framework once per frame while the system menu is closed:
// one step of the walk (play), then the whole scene (drawworld).
void projectloop();
