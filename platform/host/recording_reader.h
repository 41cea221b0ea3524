// Reads a recording back. Anything malformed is refused with the file's
// name and the line at fault ("PATH:LINE: what is wrong").
#pragma once

#include <istream>
#include <string>

#include "host/recording.h"

namespace host {

bool readRecording(std::istream& in, const std::string& name, Recording* recording,
                   std::string* error);
bool readRecordingFile(const std::string& path, Recording* recording, std::string* error);

}  // namespace host
