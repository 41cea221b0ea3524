#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "host/data_folder.h"
#include "host/descriptor_writes.h"
#include "host/file_ops.h"

namespace {

constexpr std::string_view kDiskRoot = "/dev_hdd0";
std::string dataFolder;

// Makes one folder and syncs its entry into the parent; an existing folder
// (or a link to one) is taken as it is.
bool makeFolderIn(const std::string& parent, const std::string& folder, std::string* error) {
  host::FileOps& ops = host::fileOps();
  if (ops.mkdir(folder, 0755) == 0) {
    if (host::syncFolder(parent)) return true;
    *error = parent + ": cannot sync the folder: " + std::strerror(errno);
    return false;
  }
  const int made = errno;
  std::error_code code;
  if (made == EEXIST && std::filesystem::is_directory(folder, code)) return true;
  *error = folder + ": cannot create the folder: " + std::strerror(made == EEXIST ? ENOTDIR : made);
  return false;
}

// The data folder, with the folders above it that are missing, each made
// as makeFolderIn does.
bool makeDataFolder(std::string* error) {
  std::error_code code;
  std::vector<std::filesystem::path> missing;
  std::filesystem::path folder = dataFolder;
  while (!folder.empty() && folder != folder.root_path() &&
         std::filesystem::symlink_status(folder, code).type() == std::filesystem::file_type::not_found) {
    missing.push_back(folder);
    folder = folder.parent_path();
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (!makeFolderIn(it->parent_path().string(), it->string(), error)) return false;
  }
  if (std::filesystem::is_directory(dataFolder, code)) return true;
  *error = dataFolder + ": cannot create the folder: " + std::strerror(ENOTDIR);
  return false;
}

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
  if (!makeDataFolder(error)) return false;
  // The folders below it are made one by one through the disk's seam, and
  // each new one is synced into its parent, so that a first save that
  // finished survives a power cut with the folders that hold it.
  std::filesystem::path folder = dataFolder;
  const std::filesystem::path relative = std::filesystem::path(path.substr(dataFolder.size() + 1)).parent_path();
  for (const std::filesystem::path& part : relative) {
    const std::string parent = folder.string();
    folder /= part;
    if (!makeFolderIn(parent, folder.string(), error)) return false;
  }
  return true;
}
