// The file-system calls of the console's disk (the save files, the record
// that keeps a save of several files together, the folders they live in),
// behind one seam: the real calls by default, or a test's own, which can
// record every step of a save or make one fail as a full disk, a refused
// rename or a dead process would.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace host {

// Each call is the POSIX call of the same name: -1 (or false) with errno on
// failure. Paths are host paths.
class FileOps {
 public:
  virtual ~FileOps() = default;

  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* buffer, std::size_t size);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int fstat(int fd, struct stat* info);
  virtual int lstat(const std::string& path, struct stat* info);
  virtual int mkdir(const std::string& path, mode_t mode);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int link(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  // Makes the folder's entries durable: what was created, renamed, linked
  // or removed in it survives a power cut once this returns true.
  virtual bool syncFolder(const std::string& folder);
};

// The calls in force.
FileOps& fileOps();

// Puts a test's calls in force (null: the real ones again).
void setFileOps(FileOps* ops);

}  // namespace host
