/*
 * Checks how console paths under /dev_hdd0 become paths in the host's data folder, and how the
 * folders for a save are made. The data folder is state shared by the whole process, so each test
 * sets its own and ends by setting it to empty, after which /dev_hdd0 paths no longer map.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/host.h"
#include "host/data_folder.h"

namespace {

TEST(HostPathFor, MapsDevHdd0IntoTheDataFolderOnly) {
  hostSetDataFolder("/data/maskopol");
  // An empty result is the refusal. /dev_hdd0x/y begins with the same letters but has another
  // first part, so it must not map.
  const std::pair<const char*, const char*> cases[] = {
      {"/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score", "/data/maskopol/game/MASKOPOL1/USRDIR/maskopol.score"},
      {"/dev_hdd0", "/data/maskopol"},
      {"/dev_hdd0/", "/data/maskopol"},
      {"/dev_hdd0/../etc/passwd", ""},
      {"/dev_hdd0/game/../../x", ""},
      {"/dev_hdd0//x", ""},
      {"/dev_hdd0x/y", ""},
      {"/dev_usb000/x", ""},
      {"relative/x", ""},
      {"", ""},
  };
  for (const auto& [console, hostPath] : cases) EXPECT_EQ(hostPathFor(console), hostPath) << console;
  EXPECT_EQ(hostPathFor(nullptr), "");
  EXPECT_EQ(hostDataFolder(), "/data/maskopol");
  hostSetDataFolder("");
  EXPECT_EQ(hostPathFor("/dev_hdd0/x"), "");
}

// The data folder is made by the first save, with the folders on the way.
TEST(HostMakeFoldersFor, MakesTheDataFolderOnlyWhenAGameSaves) {
  std::string temp, error;
  ASSERT_TRUE(host::makeFreshFolder("host_tests", &temp, &error)) << error;
  std::string data = temp + "/share/maskopol";
  hostSetDataFolder(data);
  EXPECT_FALSE(std::filesystem::exists(data));

  EXPECT_TRUE(hostMakeFoldersFor("/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(data + "/game/MASKOPOL1/USRDIR"));
  // The folders are made, but the file itself is left to the caller.
  EXPECT_FALSE(std::filesystem::exists(data + "/game/MASKOPOL1/USRDIR/maskopol.score"));
  // Folders that exist already are no error.
  EXPECT_TRUE(hostMakeFoldersFor("/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.exp", &error)) << error;

  for (const char* refused : {"/dev_hdd0/../escaped/x", "/dev_usb000/x", "relative/x"}) {
    // Cleared so that the message for the previous path cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(hostMakeFoldersFor(refused, &error)) << refused;
    EXPECT_NE(error.find(refused), std::string::npos) << error;
  }
  EXPECT_FALSE(hostMakeFoldersFor(nullptr, &error));
  EXPECT_FALSE(std::filesystem::exists(temp + "/share/escaped"));

  // A file in the way: the reason names the folder that could not be made.
  std::ofstream(temp + "/blocked") << "x";
  // blocked is a plain file, so no folder can be made below it.
  hostSetDataFolder(temp + "/blocked/data");
  EXPECT_FALSE(hostMakeFoldersFor("/dev_hdd0/game/X/f", &error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;

  hostSetDataFolder("");
  std::filesystem::remove_all(temp);
}

}  // namespace
