/*
 * Flips the open flag and posts the matching event; open() posts nothing when already open.
 */
#include "sysutil/system_menu.h"

#include "console/host.h"
#include "console/sysutil.h"

namespace sysutil {

void SystemMenu::toggle() {
  open_ = !open_;
  hostPostSystemEvent(open_ ? SYSUTIL_MENU_OPEN : SYSUTIL_MENU_CLOSE);
}

void SystemMenu::open() {
  if (!open_) toggle();
}

}  // namespace sysutil
