#include "console/settings.h"

#include <set>
#include <string>

#include "console/host.h"

namespace {
// Set before the program's main runs, read from its main thread.
std::set<std::string> settingsOn;
}  // namespace

void hostSetSetting(const std::string& name, bool on) {
  if (on) {
    settingsOn.insert(name);
  } else {
    settingsOn.erase(name);
  }
}

void hostClearSettings() { settingsOn.clear(); }

bool hostSettingOn(const char* name) { return name != nullptr && settingsOn.count(name) != 0; }
