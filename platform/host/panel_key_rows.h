// The rows of the paused panel: the game's controls as the keys in force
// bind them, grouped as the README's key table groups them, then the
// window's own keys.
#pragma once

#include "pad/keyboard_bindings.h"
#include "video/host_panel_layout.h"

namespace host {

// `mouse`: the mouse turns the right stick (the game's camera).
video::PanelContent panelKeyRows(const pad::KeyBindings& bindings, bool mouse);

}  // namespace host
