// The process entry (a first cut: headless only).
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/entry.h"
#include "console/host.h"
#include "console/sysutil.h"
#include "video/display.h"

#undef main

int main(int argc, char* argv[]) {
  long long frames = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoll(argv[++i]);
  }
  if (frames >= 0) {
    video::addFrameObserver([frames](const video::Frame&, uint64_t number) {
      if (static_cast<long long>(number) == frames) hostPostSystemEvent(SYSUTIL_EXIT_GAME);
    });
  }
  std::exit(consolemain(argc, argv));
}
