// The hero's pose blending and pose choice.
#pragma once

// Advances playerframeprogress with gamespeed g and, when it reaches 1,
// picks the next pose. Returns 1 when a strike starts its swing now (the
// strike flags are then cleared), else 0.
int heroanimation(float g);
