// Where a player's pictures go: the XDG pictures folder, in which each game
// keeps its screenshots in a folder named after it.
#pragma once

#include <string>

namespace host {

// $XDG_PICTURES_DIR when set to an absolute path; else the XDG_PICTURES_DIR
// line of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), the
// file the desktop keeps it in; else ~/Pictures.
std::string picturesFolder();

// <pictures folder>/<game name>. A name that is not a single plain folder
// name (empty, ".", "..", or holding '/') is replaced by the fallback.
std::string screenshotFolder(const std::string& gameName, const std::string& fallbackName);

}  // namespace host
