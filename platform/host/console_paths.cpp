/*
 * Maps console paths under /dev_hdd0 to paths in the host data folder. An empty result means there
 * is no mapping, so the folder must be set first; hostMakeFoldersFor tests for that before it
 * creates anything.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include "console/host.h"
#include "host/data_folder.h"

namespace {

constexpr std::string_view kDiskRoot = "/dev_hdd0";
std::string dataFolder;

}  // namespace

void hostSetDataFolder(const std::string& path) { dataFolder = path; }

const std::string& hostDataFolder() { return dataFolder; }

std::string hostPathFor(const char* consolePath) {
  if (!consolePath || dataFolder.empty()) return {};
  std::string_view path = consolePath;
  if (!path.starts_with(kDiskRoot)) return {};
  std::string_view rest = path.substr(kDiskRoot.size());
  if (rest.empty()) return dataFolder;
  if (rest.front() != '/') return {};  // "/dev_hdd0x" is another device
  rest.remove_prefix(1);
  if (rest.empty()) return dataFolder;
  // Without this, "/dev_hdd0/../x" would lead out of the data folder; it maps to nothing instead.
  if (!host::isSafeRelativePath(rest)) return {};
  return dataFolder + "/" + std::string(rest);
}

bool hostMakeFoldersFor(const char* consolePath, std::string* error) {
  std::string path = hostPathFor(consolePath);
  if (path.empty()) {
    *error = std::string(consolePath ? consolePath : "(null)") + ": not a path under " + std::string(kDiskRoot);
    return false;
  }
  // Only the parent is made; the last component is left to the caller.
  std::string parent = std::filesystem::path(path).parent_path().string();
  return host::ensureFolder(parent, error);
}
