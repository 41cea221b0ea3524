// The UFO: a saucer turned on a lathe (dome, upper hull, rim, belly), a
// ring of running lights on the rim, two engines at the back (+z) whose
// glowing nozzles face the chase camera, and an antenna on the dome.
#pragma once

#include "obj_builder.h"

namespace ufoart {

void buildUfo(meshart::ObjBuilder& out);  // 1657 triangles

}  // namespace ufoart
