// The host side of the console: what the process entry, the tests and the
// host's own sources use to start the console and to feed it. Nothing in
// the framework or the games includes this header.
#pragma once

#include <cstdint>
#include <string>

#include "console/pad.h"

// Posts a system event (SYSUTIL_*); it reaches the registered callback at
// the next sysCheckCallback. Safe from any thread.
void hostPostSystemEvent(uint64_t code);

// Sets what a port reports: connected or not, and its current record.
void hostSetPad(uint32_t port, bool connected, const PadData& data);

// A pad record at rest: no button down, both sticks centred.
PadData hostPadAtRest();

// The video mode the console reports, and whether its output is on.
void hostSetVideoMode(uint16_t width, uint16_t height);
void hostSetVideoOutputEnabled(bool enabled);

// The value the calendar clock reports; a fixed value makes runs repeatable.
void hostSetFixedTime(int64_t seconds);
void hostClearFixedTime();

// Turns a setting that programs ask for by name (console/settings.h) on or
// off; set at start-up from the command line.
void hostSetSetting(const std::string& name, bool on);
void hostClearSettings();

// The host folder that stands for the console's /dev_hdd0 (set at start-up
// from --data-dir or its default; it need not exist yet).
void hostSetDataFolder(const std::string& path);
const std::string& hostDataFolder();

// The host path of a console path under /dev_hdd0: "/dev_hdd0/game/X/f"
// is "<data folder>/game/X/f". Empty for a path elsewhere, one that would
// leave the folder ("..", "." or empty components), or while no folder is set.
std::string hostPathFor(const char* consolePath);

// Makes the folders that the host file of a console path lies in, the data
// folder itself included: it is made when a game first saves, not at
// start-up. Call before creating a file; reading needs no folder. False and
// a one-line reason for a path hostPathFor refuses or a folder that cannot
// be made.
bool hostMakeFoldersFor(const char* consolePath, std::string* error);
