// The user's home folder, which the XDG folders default under.
#pragma once

#include <string>

namespace host {

// $HOME when set, else the user's entry in the password database, else ".".
std::string homeFolder();

}  // namespace host
