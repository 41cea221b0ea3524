// The process entry. The host owns the real main(): it reads the command
// line, brings up the window or the headless run, then calls the program's
// main, which is compiled as consolemain by including this header.
#pragma once

int consolemain(int argc, char* argv[]);
#define main consolemain
