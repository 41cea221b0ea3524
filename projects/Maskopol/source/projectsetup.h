// Maskopol's set-up hook.
#pragma once

// Called once by the framework before the first frame: overlay name and
// version, the hero's poses and the people's frames, both textures, the
// font, the tiles, the characters' texture coordinates, the first city.
void projectsetup();
