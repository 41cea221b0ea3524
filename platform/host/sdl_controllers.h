// The game controllers SDL has open, by instance id.
#pragma once

#include <SDL.h>

#include <map>

#include "host/sdl_events.h"

namespace host {

class SdlControllers : public ControllerOpener {
 public:
  ~SdlControllers() override;
  std::optional<SDL_JoystickID> open(int deviceIndex) override;
  void close(SDL_JoystickID id) override;
  void closeAll();

 private:
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace host
