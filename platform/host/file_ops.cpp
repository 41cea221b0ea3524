/*
 * Passes file-system calls straight to POSIX through one replaceable object. Callers fetch the
 * object in force with fileOps(), so a replacement takes effect at the next fetch. Both sync calls
 * go further: once fsync succeeds they also need syncStorage to succeed.
 */
#include "host/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/storage_sync.h"

namespace host {

namespace {

FileOps realOps;
FileOps* current = &realOps;

}  // namespace

int FileOps::open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }

ssize_t FileOps::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileOps::fsync(int fd) {
  if (::fsync(fd) != 0) return -1;
  // syncStorage answers only yes or no here, so its failure becomes EIO.
  if (syncStorage()) return 0;
  errno = EIO;
  return -1;
}

int FileOps::close(int fd) { return ::close(fd); }

int FileOps::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int FileOps::lstat(const std::string& path, struct stat* info) { return ::lstat(path.c_str(), info); }

int FileOps::mkdir(const std::string& path, mode_t mode) { return ::mkdir(path.c_str(), mode); }

int FileOps::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }

int FileOps::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }

int FileOps::unlink(const std::string& path) { return ::unlink(path.c_str()); }

bool FileOps::syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // Closing may change errno, so the value left by fsync is put back afterwards.
  const int error = errno;
  ::close(fd);
  errno = error;
  if (!synced) return false;
  if (syncStorage()) return true;
  errno = EIO;
  return false;
}

FileOps& fileOps() { return *current; }

// Only the pointer is kept: a replacement must stay alive until another call takes it out of
// force.
void setFileOps(FileOps* ops) { current = ops ? ops : &realOps; }

}  // namespace host
