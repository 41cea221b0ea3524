// Settings a player gives a program on the host's command line, for choices
// the console left to each title (which picture to draw, not what the rules
// do). A game asks for one by name; --help lists them. A recording does not
// hold them: a run recorded with one replays as recorded only with it given
// again.
#pragma once

// True when the host turned the setting of that name on
// ("original-camera": see --help).
bool hostSettingOn(const char* name);
