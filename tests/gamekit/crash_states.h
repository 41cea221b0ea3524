// Every state of a folder that a crash or a power cut may leave while a
// logged series of changes runs, as POSIX allows it: an entry made, renamed,
// linked or removed in a folder is durable only once that folder is synced,
// and until then each such change may be lost on its own (a rename whole:
// renames are atomic); a file's bytes are durable only once the file is
// synced, and until then it may hold any prefix of what was written since.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "disk_seam.h"

namespace disktest {

// The folders and regular files under a folder, by relative path.
struct FolderState {
  std::set<std::string> folders;
  std::map<std::string, std::vector<uint8_t>> files;

  auto operator<=>(const FolderState&) const = default;
};

// What is under root now (links are not followed).
FolderState readFolder(const std::string& root);

// Makes root hold exactly the state (root is emptied first).
void buildFolder(const FolderState& state, const std::string& root);

// For each point k = 0 .. changes.size(), a crash just after the first k
// changes: every state it may leave, each once. `before` is durable.
std::vector<std::set<FolderState>> crashStates(const FolderState& before, const std::vector<FileChange>& changes);

}  // namespace disktest
