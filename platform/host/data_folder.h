// The host folder that stands for the console's /dev_hdd0: where it is,
// what is in it (for a recording), and making a fresh one (for a replay).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// $XDG_DATA_HOME/<program>, or ~/.local/share/<program> when that is unset
// or not absolute.
std::string defaultDataFolder(const std::string& programName);

// Creates the folder and its parents if missing.
bool ensureFolder(const std::string& path, std::string* error);

// A file under the data folder: its path relative to the folder, with '/'
// between components, and its bytes.
struct DataFile {
  std::string path;
  std::vector<uint8_t> bytes;

  bool operator==(const DataFile&) const = default;
};

// Every regular file under the folder, by path; none when the folder does
// not exist yet. Links are not followed.
bool snapshotFolder(const std::string& root, std::vector<DataFile>* files, std::string* error);

// A path that stays inside whatever folder it is joined to: relative, no
// empty, "." or ".." components, no NUL.
bool isSafeRelativePath(std::string_view path);

// Writes the files into the folder, creating folders on the way. Refuses
// unsafe paths and never writes through an existing file or link.
bool restoreFolder(const std::vector<DataFile>& files, const std::string& root, std::string* error);

// Makes a new, empty folder under the system's temporary folder.
bool makeFreshFolder(const std::string& programName, std::string* path, std::string* error);

}  // namespace host
