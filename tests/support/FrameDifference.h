#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <string>

// The number of pixels in which two frames of the same size and format differ. When they do,
// both are written beside the test binary as <name>_game.png and <name>_reference.png to be
// looked at. Frees neither surface.
inline int DifferingPixels(SDL_Surface* game, SDL_Surface* reference, const std::string& name) {
  int differ = 0;
  for (int y = 0; y < game->h; ++y) {
    auto* a = reinterpret_cast<Uint32*>(static_cast<Uint8*>(game->pixels) + y * game->pitch);
    auto* b = reinterpret_cast<Uint32*>(static_cast<Uint8*>(reference->pixels) + y * reference->pitch);
    for (int x = 0; x < game->w; ++x) differ += a[x] != b[x];
  }
  if (differ && !name.empty()) {
    std::string base = std::string(ZK_BINARY_DIR) + "/" + name;
    IMG_SavePNG(game, (base + "_game.png").c_str());
    IMG_SavePNG(reference, (base + "_reference.png").c_str());
  }
  return differ;
}
