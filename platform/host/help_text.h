// The text --help prints: every option and every key.
#pragma once

#include <string>

namespace host {

std::string helpText(const std::string& programName);

}  // namespace host
