#include <gtest/gtest.h>

#include "console/host.h"

namespace {

TEST(HostPathFor, MapsDevHdd0IntoTheDataFolderOnly) {
  hostSetDataFolder("/data/maskopol");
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

}  // namespace
