// A fresh folder of a test's own under the system's temporary folder,
// removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/data_folder.h"

namespace hosttest {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string error;
    EXPECT_TRUE(host::makeFreshFolder("host_tests", &path_, &error)) << error;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A test whose files go into a scratch folder: file("x") is a path in it.
class ScratchFolderTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name) const { return scratch_.path(name); }

  ScratchFolder scratch_;
  const std::string& folder_ = scratch_.path();
};

}  // namespace hosttest
