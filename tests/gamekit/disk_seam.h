// The disk's seam in tests: every call goes to the real file system under a
// scratch folder, every change is logged (for crash-state enumeration), and
// chosen calls fail as a full disk, a refused rename or a dead process would.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/file_ops.h"

namespace disktest {

enum class Change { Create, Write, Sync, Rename, Link, Unlink, MakeFolder, SyncFolder };

const char* nameOf(Change change);

// One change to the file system, with paths relative to the scratch folder
// ("" is the folder itself).
struct FileChange {
  Change kind;
  std::string path{};
  std::string to{};              // Rename, Link
  std::vector<uint8_t> bytes{};  // Write
  bool truncates = false;      // Create of a file that may be there
};

class DiskSeam : public host::FileOps {
 public:
  // Puts itself in force for paths under root; the real calls again when
  // it goes.
  explicit DiskSeam(std::string root);
  ~DiskSeam() override;
  DiskSeam(const DiskSeam&) = delete;
  DiskSeam& operator=(const DiskSeam&) = delete;

  const std::vector<FileChange>& changes() const { return changes_; }
  void clearChanges() { changes_.clear(); }

  // The nth call (from 0) of that kind from now on fails with the error.
  void fail(Change kind, int nth, int error);
  // The first call of that kind on a path (or to a path) that ends with
  // the suffix fails with the error.
  void failOn(Change kind, const std::string& suffix, int error);
  // The process stops at the first call of that kind on (or to) a path
  // that ends with the suffix: that call and every later change fail with
  // EIO and do nothing.
  void stopOn(Change kind, const std::string& suffix);
  // The process stops after this many more changes: every later change
  // fails with EIO and does nothing, as if nothing ran any more.
  void stopAfter(int changes);

  int open(const std::string& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int mkdir(const std::string& path, mode_t mode) override;
  int rename(const std::string& from, const std::string& to) override;
  int link(const std::string& from, const std::string& to) override;
  int unlink(const std::string& path) override;
  bool syncFolder(const std::string& folder) override;

 private:
  // False, with errno, when the call is to fail; counts it.
  bool allowed(Change kind, const std::string& path, const std::string& to = "");
  void logged(FileChange change);
  std::string relative(const std::string& path) const;

  std::string root_;
  std::vector<FileChange> changes_;
  std::map<int, std::string> openForWriting_;
  std::map<Change, int> calls_;
  struct Failure {
    Change kind;
    int nth;  // -1: by path
    std::string suffix;
    int error;
    bool stops = false;
    bool done = false;
  };
  std::vector<Failure> failures_;
  int changesLeft_ = -1;  // -1: no stop
};

}  // namespace disktest
