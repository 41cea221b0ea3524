/*
 * Builds the whole help text in one string stream and returns it, leaving the printing to the
 * caller. Option rows come from a fixed table, pad rows from the default bindings and window rows
 * from the host's key constants, and they share one row writer that lines up the columns. The
 * entry point asks for this text before it starts a session, so nothing here may rely on one.
 */
#include "host/help_text.h"

#include <SDL.h>

#include <sstream>
#include <string>

#include "host/host_keys.h"
#include "host/key_file_reader.h"
#include "pad/keyboard_bindings.h"

namespace host {

namespace {

// Rows print in this order. --mode is not among them because its text names the program's own
// default and is put together in helpText. The 8 in the --gpu-threads row repeats
// kDefaultGpuThreadsCap by hand, so the two must change together.
constexpr const char* kOptions[][2] = {
    {"--fullscreen", "start fullscreen (F11 or Alt+Enter switches)"},
    {"--integer-scale", "enlarge the picture by whole factors only"},
    {"--headless", "no window: run without a display, as fast as frames go"},
    {"--frames N", "quit after N presented frames"},
    {"--screenshot N:PATH", "write presented frame N to PATH as PNG (repeatable)"},
    {"--seed N", "clock value the game seeds its random numbers with"},
    {"--record PATH", "record the run: seed, mode, data folder, pads, events, frame checksums"},
    {"--replay PATH", "play a recording back, checking every frame against it"},
    {"--data-dir DIR", "folder that stands for the console's /dev_hdd0"},
    {"--original-camera", "Maskopol: draw from the camera's own place, even inside walls"},
    {"--gpu-threads N", "threads the GPU draws with, 1 to 64 (default: one per processor, up to 8)"},
    {"--help", "print this text"},
};

// Pads the left part to 22 characters after the indent: "--screenshot N:PATH" has 19 and gets 3
// spaces. A left part of 22 or more gets none and runs into the right text.
void addRow(std::ostringstream& out, const std::string& left, const std::string& right) {
  out << "  " << left;
  for (size_t i = left.size(); i < 22; ++i) out << ' ';
  out << right << '\n';
}

}  // namespace

std::string helpText(const std::string& programName, ModeSize defaultMode) {
  std::ostringstream out;
  out << "Usage: " << programName << " [OPTION]...\n"
      << "Runs the game in a window, or headless for tests and recordings.\n\n";
  addRow(out, "--mode WxH",
         "video mode (default " + std::to_string(defaultMode.width) + "x" + std::to_string(defaultMode.height) + ")");
  for (const auto& option : kOptions) addRow(out, option[0], option[1]);
  out << "\nThe data folder defaults to $XDG_DATA_HOME/" << programName
      << " (~/.local/share/" << programName << ").\n"
      << "Screenshots go to $XDG_PICTURES_DIR/<game> (~/Pictures/<game>).\n"
      << "A bad option value exits with status 2.\n"
      << "--screenshot and --record write PATH anew or replace it when it is a regular file;\n"
      << "a symbolic link there is replaced, not followed (what it points to is left alone);\n"
      << "a folder, a device or a FIFO is refused at the start.\n\n"
      << "Keys (by position; names as on a US layout). Pad 0, by default:\n";
  // These are the built-in bindings; changes made in the user's key file do not show here.
  for (const pad::KeyBinding& binding : pad::defaultKeyBindings()) {
    std::string action = binding.action->description;
    // A full push prints no percentage. Adding 0.5 before the cast rounds to the nearest whole
    // number, so a product of 28.9999 shows as 29%, not 28%.
    if (binding.deflection < 1.0) {
      action += " (" + std::to_string(static_cast<int>(binding.deflection * 100 + 0.5)) + "% of the way)";
    }
    addRow(out, SDL_GetScancodeName(binding.scancode), action);
  }
  out << "In a game that turns its camera by the right stick (Maskopol), the mouse turns it\n"
      << "while the game runs; the system menu or another window lets go of the pointer.\n"
      << "Game controllers are pads 0-3 in the order they connect; the keyboard adds to pad 0.\n"
      << "\nKeys can be bound in " << keyFilePath(programName) << "\n"
      << "($XDG_CONFIG_HOME/" << programName << "/keys.conf, ~/.config/" << programName
      << "/keys.conf when unset), one KEY = ACTION a line:\n"
      << "  # a comment\n"
      << "  Space = Cross\n"
      << "  U = right stick up 60%      (how far a stick key pushes, 1-100%)\n"
      << "  Q = none                    (the key does nothing)\n"
      << "Actions: the names above (\"left stick up\", \"direction pad left\", \"L3\", ...).\n"
      << "A key named there loses its default; a bad line is reported and skipped.\n\n"
      << "Window:\n";
  addRow(out, SDL_GetScancodeName(kMenuKey), "open or close the system menu (also the guide button)");
  // The name is made a std::string first because two C strings cannot be joined with +.
  addRow(out, std::string(SDL_GetScancodeName(kFullscreenKey)) + ", Alt+Enter", "fullscreen on or off");
  addRow(out, SDL_GetScancodeName(kScreenshotKey), "screenshot (a numbered PNG in Pictures/<game>/)");
  addRow(out, "closing the window", "quit");
  addRow(out, std::string(SDL_GetScancodeName(kQuitKey)) + ", menu open", "quit");
  return out.str();
}

}  // namespace host
