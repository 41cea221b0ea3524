#include "host/sdl_controllers.h"

namespace host {

SdlControllers::~SdlControllers() { closeAll(); }

void SdlControllers::closeAll() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  open_.clear();
}

std::optional<SDL_JoystickID> SdlControllers::open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return std::nullopt;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Opening a device twice hands out the same controller with one more
  // reference: keep one.
  if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);
  return id;
}

void SdlControllers::close(SDL_JoystickID id) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
}

}  // namespace host
