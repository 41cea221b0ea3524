/*
 * The shell command is joined from the same argument vector a direct start uses, so both keep one
 * word order.
 */
#include "target_program.h"

namespace testsupport {

std::vector<std::string> targetArgv(const std::string& program, const std::vector<std::string>& args) {
  // A copy, so the appends below leave the shared emulator list unchanged.
  std::vector<std::string> argv = emulatorWords();
  argv.push_back(program);
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

std::string targetCommand(const std::string& program) {
  std::string command;
  for (const std::string& word : targetArgv(program)) {
    if (!command.empty()) command.push_back(' ');
    // Quoting keeps spaces and shell metacharacters in a path literal.
    command.append(1, '\'').append(word).push_back('\'');
  }
  return command;
}

}  // namespace testsupport
