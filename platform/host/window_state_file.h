// The file in which a game keeps how its window was left, read when the
// window opens and written when it closes. Headless runs have no window
// and touch no such file.
//
// It is a few lines of text, each a word and its numbers:
//   size 1280 720
//   position 100 80      (absent where the desktop does not tell it)
//   fullscreen 0
// Anything else, a repeated or missing size, a number out of range or a
// file larger than kMaxWindowStateBytes is a damaged file, which counts as
// no file: the window opens as it would the first time, and nothing is said.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "video/window_state.h"

namespace host {

constexpr size_t kMaxWindowStateBytes = 512;
// Coordinates and sizes beyond this are not a desktop's.
constexpr int kMaxWindowStateNumber = 1000000;

// $XDG_STATE_HOME/<program>/window, or ~/.local/state/<program>/window
// when that is unset or not absolute.
std::string windowStatePath(const std::string& programName);

std::optional<video::WindowState> parseWindowState(std::string_view text);
std::string formatWindowState(const video::WindowState& state);

// The state kept in the file; none when it is missing, damaged, too large,
// a link or not a regular file.
std::optional<video::WindowState> readWindowState(const std::string& path);

// Replaces the file at once (a temporary file beside it, then renamed over
// it), making its folder if need be. Refuses to replace a link or anything
// but a regular file. False and a one-line reason on failure.
bool writeWindowState(const std::string& path, const video::WindowState& state, std::string* error);

}  // namespace host
