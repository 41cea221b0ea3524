/*
 * Builds the panel's rows from the bindings and the window's fixed keys. Each group in kGroups
 * goes through addGroup in table order, which makes one row of it when every action has exactly
 * one key, and otherwise a row for each action that has any.
 */
#include "host/panel_key_rows.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/host_keys.h"

namespace host {

namespace {

// Actions shown in one row when each has exactly one key ("W / A / S / D"),
// else one row per action that has any.
struct Group {
  std::vector<std::string_view> actions;
  const char* label;  // what the row says when shown whole
};

// Each name must be one that findPadAction knows, since addGroup dereferences the result. The
// first name also identifies its group in the tests for the arrow keys and the mouse row.
const Group kGroups[] = {
    {{"left stick up", "left stick left", "left stick down", "left stick right"}, "left stick up / left / down / right"},
    {{"right stick up", "right stick left", "right stick down", "right stick right"},
     "right stick up / left / down / right"},
    {{"direction pad up", "direction pad left", "direction pad down", "direction pad right"},
     "direction pad up / left / down / right"},
    {{"Cross", "Circle", "Square", "Triangle"}, "Cross / Circle / Square / Triangle"},
    {{"L1", "R1"}, "L1 / R1"},
    {{"L2", "R2"}, "L2 / R2"},
    {{"L3", "R3"}, "L3 / R3 (stick clicks)"},
    {{"Start"}, "Start"},
    {{"Select"}, "Select"},
};

// In the order of the direction pad group's actions, because the two lists are compared element by
// element.
constexpr SDL_Scancode kArrowKeys[] = {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT};

std::string keyNames(const std::vector<SDL_Scancode>& keys, const char* between) {
  std::string text;
  for (SDL_Scancode key : keys) text += (text.empty() ? "" : between) + std::string(SDL_GetScancodeName(key));
  return text;
}

// With L1 on Q and R1 on E the row is "Q / E" with the group's label. Put F on R1 as well and
// there are two rows, "Q" and "E, F", each with its action's own description.
void addGroup(std::vector<video::PanelRow>& rows, const pad::KeyBindings& bindings, const Group& group) {
  std::vector<std::vector<SDL_Scancode>> keys;
  bool oneEach = true;
  for (std::string_view name : group.actions) {
    keys.push_back(pad::keysFor(bindings, *pad::findPadAction(name)));
    oneEach = oneEach && keys.back().size() == 1;
  }
  if (oneEach) {
    std::vector<SDL_Scancode> firsts;
    for (const auto& k : keys) firsts.push_back(k.front());
    bool arrows = firsts == std::vector<SDL_Scancode>(std::begin(kArrowKeys), std::end(kArrowKeys));
    if (arrows && group.actions.front() == "direction pad up") {
      rows.push_back({"arrow keys", "direction pad"});
    } else {
      rows.push_back({keyNames(firsts, " / "), group.label});
    }
    return;
  }
  // An action without keys gets no row, so a group with nothing bound adds none.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].empty()) rows.push_back({keyNames(keys[i], ", "), pad::findPadAction(group.actions[i])->description});
  }
}

std::string name(SDL_Scancode key) { return SDL_GetScancodeName(key); }

}  // namespace

video::PanelContent panelKeyRows(const pad::KeyBindings& bindings, bool mouse) {
  video::PanelContent content;
  for (const Group& group : kGroups) {
    addGroup(content.game, bindings, group);
    // Follows the right stick's own rows, and appears even when no key is bound to that stick.
    if (mouse && group.actions.front() == "right stick up") content.game.push_back({"mouse", "right stick: turns the camera"});
  }
  content.window = {
      {name(kMenuKey) + " or guide button", "resume"},
      {name(kQuitKey), "quit"},
      {name(kFullscreenKey) + " or Alt+Enter", "fullscreen on or off"},
      {name(kScreenshotKey), "screenshot"},
  };
  return content;
}

}  // namespace host
