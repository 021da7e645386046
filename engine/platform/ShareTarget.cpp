/*
 * Puts the shared text on SDL's clipboard and turns missing video or an SDL error into an
 * exception.
 */
#include "engine/platform/ShareTarget.h"

#include <SDL.h>

#include <stdexcept>

bool ShareTarget::Deliver(const std::string& content) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) throw std::runtime_error("no clipboard: there is no window");
  if (SDL_SetClipboardText(content.c_str()) != 0) throw std::runtime_error(SDL_GetError());
  return true;
}
