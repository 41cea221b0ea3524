/*
 * Starts the RSX back-end and reacts to system events. initrsx brings up the screen, registers the
 * event callback and installs the fragment program; from then on eventHandle keeps xmbup in step
 * with the system menu, and dashps3loop reads that flag.
 */
#include "generic/initvideo.h"

#include <cstdio>
#include <cstdlib>

#include "console/gpu.h"
#include "console/sysutil.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"
#include "generic/nv_shaders.h"
#include "generic/rsxutil.h"

void initvideo() {
  screenfov = 45.0f;
  if (usersx) initrsx();
}

void initrsx() {
  atexit(appCleanup);
  // Has to precede the program install below, which uses the context created here.
  init_screen();
  sysRegisterCallback(0, eventHandle, NULL);
  // The fragment program is copied into GPU memory once, for the whole run.
  uint32_t* frag_mem = static_cast<uint32_t*>(rsxMemAlign(256, 256));
  printf("frag_mem = 0x%08lx\n", reinterpret_cast<unsigned long>(frag_mem));
  realityInstallFragmentProgram_old(context, &nv30_fp, frag_mem);
}

void eventHandle(uint64_t status, uint64_t param, void* userdata) {
  switch (status) {
    case SYSUTIL_EXIT_GAME:
      puts("Quit game requested");
      // exit runs the atexit handlers, so appCleanup still unregisters the callback on this path.
      exit(0);
    case SYSUTIL_MENU_OPEN:
      xmbup = 1;
      break;
    case SYSUTIL_MENU_CLOSE:
      xmbup = 0;
      break;
    case SYSUTIL_DRAW_BEGIN:
    case SYSUTIL_DRAW_END:
      break;
    default:
      printf("Unhandled event: %08llX\n", static_cast<unsigned long long>(status));
      break;
  }
}

void appCleanup() {
  sysUnregisterCallback(0);
  puts("Exiting for real.");
}
