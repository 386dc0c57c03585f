// The live window with a virtual gamepad, for checking by hand under a virtual X server
// (scripts/live_pad_check.sh): SDL's virtual joystick stands in for a pad, driven by the
// lines read from standard input, while the game runs as `plinkerton --data DATA --record
// FILE` would.
//   attach | detach | axis AXIS VALUE | down BUTTON | up BUTTON   (SDL's controller names)
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/live_app.h"

namespace {

/// Reads the pad's lines and plays them on a virtual controller, until standard input ends.
void DrivePad() {
  int device = -1;
  SDL_Joystick* joystick = nullptr;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string verb, name;
    int value = 0;
    words >> verb >> name >> value;
    if (verb == "attach" && device < 0) {
      SDL_VirtualJoystickDesc desc{};
      desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
      desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
      desc.naxes = SDL_CONTROLLER_AXIS_MAX;
      desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
      desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
      desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
      desc.name = "Virtual pad";
      device = SDL_JoystickAttachVirtualEx(&desc);
      joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
      std::fprintf(stderr, "pad: attached as %d (%s)\n", device, joystick != nullptr ? "open" : SDL_GetError());
    } else if (verb == "detach" && device >= 0) {
      SDL_JoystickClose(joystick);
      joystick = nullptr;
      SDL_JoystickDetachVirtual(device);
      device = -1;
      std::fprintf(stderr, "pad: detached\n");
    } else if (verb == "axis" && joystick != nullptr) {
      SDL_JoystickSetVirtualAxis(joystick, SDL_GameControllerGetAxisFromString(name.c_str()),
                                 static_cast<Sint16>(value));
    } else if ((verb == "down" || verb == "up") && joystick != nullptr) {
      SDL_JoystickSetVirtualButton(joystick, SDL_GameControllerGetButtonFromString(name.c_str()),
                                   verb == "down" ? SDL_PRESSED : SDL_RELEASED);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: live_pad_check DATA ASSETS RECORD < pad-lines\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "no game controllers: %s\n", SDL_GetError());
    return 1;
  }
  try {
    plink::LiveApp app(plink::Folders{argv[1], argv[2]}, nullptr, argv[3]);
    std::thread pad(DrivePad);
    pad.detach();  // it ends with its input, or with the program
    return app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "live_pad_check: %s\n", e.what());
    return 1;
  }
}
