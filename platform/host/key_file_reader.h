// Where the player's key file lives and reading it (pad/key_file.h says
// what it holds).
#pragma once

#include <string>
#include <vector>

#include "pad/keyboard_bindings.h"

namespace host {

// $XDG_CONFIG_HOME/<program>/keys.conf, with ~/.config when that is unset or
// not absolute.
std::string keyFilePath(const std::string& programName);

// The default keys with the file's lines applied. A missing file means the
// defaults; a file that cannot be read, and each bad line, get a one-line
// message naming the file (and the line) in `messages`, and the rest
// applies.
pad::KeyBindings loadKeyBindings(const std::string& path, std::vector<std::string>* messages);

}  // namespace host
