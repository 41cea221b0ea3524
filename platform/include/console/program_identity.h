// What the desktop shows of a program: its name, its icon, the video mode
// it starts in and whether the mouse may turn its camera, as the console shows a title's name and icon from its
// package and runs it in the mode the console is set to. Every executable
// defines programIdentity; its build generates the definition from the
// game's settings (add_game), so the host shows the game without knowing
// any game. Read by the process entry.
#pragma once

#include <cstddef>

struct ProgramIdentity {
  const char* displayName;             // window title, screenshot folder and file names
  const unsigned char* iconPng;        // a PNG file's bytes, or null for no icon
  std::size_t iconPngSize;
  int modeWidth;                       // the video mode when the command line names none
  int modeHeight;
  bool mouseTurnsRightStick;           // the game turns its camera by the right stick alone
};

extern const ProgramIdentity programIdentity;
