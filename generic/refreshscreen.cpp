#include "generic/refreshscreen.h"

#include "console/gpu.h"
#include "console/sysutil.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"
#include "generic/nv_shaders.h"
#include "generic/rsxutil.h"

void clearscreen() {
  frame += 1;
  // No culling at the near and far planes, depth clamped, w ignored.
  realityZControl(context, 0, 1, 1);
  // Colour: source alpha over one minus source alpha; alpha: source alpha.
  realityBlendFunc(context, 0x03020302, 0x00000303);
  realityBlendEquation(context, 0x80068006);
  realityBlendEnable(context, 1);
  realityViewport(context, res.width, res.height);
  screenw = res.width;
  screenh = res.height;
  screena = screenw / screenh;
  setupRenderTarget(currentBuffer);
  realitySetClearColor(context, 0);
  realitySetClearDepthValue(context, 0xffff);
  realityClearBuffers(context, 0xf3);
  realityLoadVertexProgram_old(context, &nv40_vp);
  realityLoadFragmentProgram_old(context, &nv30_fp);
}

void drawscreen() {
  if (!usersx) return;
  waitFlip();
  flip(currentBuffer);
  currentBuffer = currentBuffer == 0 ? 1 : 0;
  sysCheckCallback();
}
