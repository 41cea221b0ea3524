/*
 * Translates an SDL controller button into its console pad bit with one switch, which
 * ControllerPads::setButton calls for each button event.
 */
#include "pad/controller_buttons.h"

#include "console/pad.h"

namespace pad {

uint16_t padButtonFor(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_BTN_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_BTN_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_BTN_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_BTN_UP;
    case SDL_CONTROLLER_BUTTON_START: return PAD_BTN_START;
    case SDL_CONTROLLER_BUTTON_BACK: return PAD_BTN_SELECT;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PAD_BTN_R3;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PAD_BTN_L3;
    case SDL_CONTROLLER_BUTTON_X: return PAD_BTN_SQUARE;
    case SDL_CONTROLLER_BUTTON_A: return PAD_BTN_CROSS;
    case SDL_CONTROLLER_BUTTON_B: return PAD_BTN_CIRCLE;
    case SDL_CONTROLLER_BUTTON_Y: return PAD_BTN_TRIANGLE;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PAD_BTN_R1;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PAD_BTN_L1;
    // Zero holds no bit, so setButton takes it as a button to ignore. L2 and R2 have no case here
    // because setAxis derives them from the trigger axes.
    default: return 0;
  }
}

}  // namespace pad
