/*
 * Writes small files in full and pushes them to disk, reporting failure through the return value
 * and errno. A synced write opens the file, runs the retrying write loop, then syncs and closes.
 * Syncing the file does not cover its folder entry, so callers sync the folder as a separate step.
 */
#include "host/descriptor_writes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "host/file_ops.h"

namespace host {

bool writeFully(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = fileOps().write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so EIO gives the caller something to report.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool writeSyncedFile(const std::string& path, const void* data, std::size_t size, const char** step) {
  FileOps& ops = fileOps();
  const int fd = ops.open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    *step = "creating";
    return false;
  }
  const char* failed = nullptr;
  if (!writeFully(fd, data, size)) {
    failed = "writing";
  } else if (ops.fsync(fd) != 0) {
    failed = "syncing";
  }
  // Saved here because close and unlink may overwrite errno; the first failed step is the one
  // reported.
  int error = errno;
  if (ops.close(fd) != 0 && !failed) {
    failed = "closing";
    error = errno;
  }
  if (!failed) return true;
  ops.unlink(path);
  *step = failed;
  errno = error;
  return false;
}

bool isThere(const std::string& path) {
  struct stat info {};
  return fileOps().lstat(path, &info) == 0 && !S_ISDIR(info.st_mode);
}

bool removeIfThere(const std::string& path) { return fileOps().unlink(path) == 0 || errno == ENOENT; }

bool syncFolder(const std::string& folder) { return fileOps().syncFolder(folder); }

std::string folderOf(const std::string& hostPath) { return std::filesystem::path(hostPath).parent_path().string(); }

}  // namespace host
