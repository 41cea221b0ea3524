// Fuzz target: any bytes as a replay file whose data-folder files are
// restored into a fresh folder. Whatever the file says, nothing is written
// outside that folder, nothing there is a link, and what was restored is
// what the recording holds.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "host/data_folder.h"
#include "host/recording_reader.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything under outer lies in root; with a complete restore, root holds
// exactly the recorded files.
void checkFolder(const fs::path& outer, const fs::path& root, const std::vector<host::DataFile>& files,
                 bool restored) {
  std::map<std::string, const host::DataFile*> recorded;
  for (const host::DataFile& file : files) recorded[file.path] = &file;
  size_t found = 0;
  for (auto it = fs::recursive_directory_iterator(outer); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    FUZZ_CHECK(it->path() == root || (!relative.empty() && *relative.begin() != ".."));
    fs::file_type type = it->symlink_status().type();
    FUZZ_CHECK(type == fs::file_type::directory || type == fs::file_type::regular);
    if (type != fs::file_type::regular) continue;
    auto entry = recorded.find(relative.generic_string());
    FUZZ_CHECK(entry != recorded.end());
    if (restored) FUZZ_CHECK(contents(it->path()) == entry->second->bytes);
    ++found;
  }
  FUZZ_CHECK(!restored || found == files.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  host::Recording recording;
  std::string error;
  if (!host::readRecording(in, "fuzz.rec", &recording, &error)) return 0;
  std::string outer;
  FUZZ_CHECK(host::makeFreshFolder("fuzz-restore", &outer, &error));
  const fs::path root = fs::path(outer) / "data";
  FUZZ_CHECK(mkdir(root.c_str(), 0755) == 0);
  bool restored = host::restoreFolder(recording.files, root.string(), &error);
  checkFolder(outer, root, recording.files, restored);
  fs::remove_all(outer);
  return 0;
}
