// Maskopol's executable. The framework owns main and the frame loop
// (generic/main.cpp); the game plugs in through the hooks projectsetup
// (projectsetup.h) and projectloop (projectloop.h) of the maskopol library.
#include "projectloop.h"
#include "projectsetup.h"
