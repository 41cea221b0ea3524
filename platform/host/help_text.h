// The text --help prints: every option and every key.
#pragma once

#include <string>

#include "host/options.h"

namespace host {

// `defaultMode`: the mode the program starts in without --mode.
std::string helpText(const std::string& programName, ModeSize defaultMode = kDefaultMode);

}  // namespace host
