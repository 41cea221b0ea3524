// The main of the test programs. GoogleTest's death tests of the
// "threadsafe" style start the program again from its first argument; in a
// cross build that would be an ARM64 program the kernel cannot start, so the
// emulator's words go in front of the arguments: the program is started
// again through the emulator, as ctest started it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "target_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> words = testsupport::emulatorWords();
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  args.insert(args.end(), argv, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  testing::InitGoogleTest(&count, args.data());
  return RUN_ALL_TESTS();
}
