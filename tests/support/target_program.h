// Starting a program built for the target from a test: directly, or in a
// cross build through the emulator the tests themselves run under.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The emulator's command (program and options), empty in a native build.
const std::vector<std::string>& emulatorWords();

// The words that start `program` with `args`: the emulator's first, if any.
std::vector<std::string> targetArgv(const std::string& program, const std::vector<std::string>& args = {});

// The start of a shell command that runs `program`: the emulator's words and
// the program, each single-quoted (none of them may hold a quote).
std::string targetCommand(const std::string& program);

}  // namespace testsupport
