// Console disk files on the host: reads bounded by the caller's buffer,
// writes through a temporary file in the same folder that is synced and
// renamed over the old file, so a save is either all old or all new.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/disk.h"
#include "console/host.h"
#include "host/disk_faults.h"

namespace host {
namespace {
DiskFault injectedFault = DiskFault::None;
}  // namespace

void setDiskFault(DiskFault fault) { injectedFault = fault; }
DiskFault diskFault() { return injectedFault; }

}  // namespace host

namespace {

void report(const char* consolePath, const char* what, int error) {
  std::fprintf(stderr, "disk: cannot save %s: %s: %s\n", consolePath, what, std::strerror(error));
}

bool writeAll(int fd, const uint8_t* data, uint32_t size) {
  if (host::diskFault() == host::DiskFault::WriteFails) {
    errno = ENOSPC;
    return false;
  }
  uint32_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<uint32_t>(n);
  }
  return true;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int32_t diskReadFile(const char* path, uint8_t* buffer, uint32_t capacity) {
  const std::string hostPath = hostPathFor(path);
  if (hostPath.empty()) return -1;
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  uint32_t done = 0;
  while (done < capacity) {
    const ssize_t n = ::read(fd, buffer + done, capacity - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return -1;
    }
    if (n == 0) break;
    done += static_cast<uint32_t>(n);
  }
  ::close(fd);
  return static_cast<int32_t>(done);
}

int32_t diskWriteFile(const char* path, const uint8_t* data, uint32_t size) {
  const std::string hostPath = hostPathFor(path);
  if (hostPath.empty()) {
    std::fprintf(stderr, "disk: cannot save %s: not a path on the disk\n", path ? path : "(null)");
    return -1;
  }
  std::string folderError;
  if (!hostMakeFoldersFor(path, &folderError)) {
    std::fprintf(stderr, "disk: cannot save %s: %s\n", path, folderError.c_str());
    return -1;
  }
  const std::string folder = std::filesystem::path(hostPath).parent_path().string();
  const std::string temporary = hostPath + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    report(path, "creating the temporary file", errno);
    return -1;
  }
  if (!writeAll(fd, data, size) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    report(path, "writing", error);
    return -1;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    report(path, "closing", error);
    return -1;
  }
  if (host::diskFault() == host::DiskFault::StopBeforeRename) return -1;
  if (::rename(temporary.c_str(), hostPath.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    report(path, "replacing the old file", error);
    return -1;
  }
  syncFolder(folder);
  return 0;
}
