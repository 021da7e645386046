/*
 * Each impact asks Controller() for an attached controller and rumbles it, so plugging and
 * unplugging need no event handling. At most one handle is open at a time. The destructor closes
 * it before giving up the SDL subsystem it belongs to.
 */
#include "engine/platform/ControllerRumble.h"

#include <SDL.h>

#include "engine/core/Log.h"

ControllerRumble::ControllerRumble() {
  _initialized = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_initialized) Log::Info(std::string("Haptics: no game controller support: ") + SDL_GetError());
}

ControllerRumble::~ControllerRumble() {
  if (_controller) SDL_GameControllerClose(_controller);
  if (_initialized) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* ControllerRumble::Controller() {
  if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
  if (_controller) {
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
  }
  // A controller that fails to open leaves the pointer null, so the search goes on.
  for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i)
    if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
  return _controller;
}

void ControllerRumble::ImpactMedium() {
  if (!_initialized) return;
  if (SDL_GameController* c = Controller()) SDL_GameControllerRumble(c, STRENGTH, STRENGTH, DURATION_MS);
}
