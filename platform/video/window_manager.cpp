#include "video/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace video {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }

// The window named by a window's _NET_SUPPORTING_WM_CHECK, or None. An
// error (the window is gone) counts as None rather than ending the process.
Window supportingWindow(Display* display, Window window, Atom check) {
  XSync(display, False);
  int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(ignoreError);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = None;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    found = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  XSync(display, False);
  XSetErrorHandler(previous);
  return found;
}

}  // namespace
#endif

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  // A running manager's check window names itself; a property left behind
  // by one that has gone names a window that is gone or says nothing.
  Window child = supportingWindow(display, DefaultRootWindow(display), check);
  return child != None && supportingWindow(display, child, check) == child;
#else
  (void)window;
  return true;
#endif
}

}  // namespace video
