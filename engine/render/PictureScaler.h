#pragma once

struct SDL_Surface;

// Makes a copy of a picture at another pixel size, smooth as a player expects: a smaller copy
// averages every source pixel under each new pixel by the area it covers (no pixel is skipped,
// so thin lines and small marks stay visible instead of breaking up); a larger copy
// interpolates between the four nearest pixels. Colours are weighted by their alpha, so the
// transparent pixels around a shape do not darken its edge. The source is ARGB8888; the copy
// is a new ARGB8888 surface (null when it cannot be made).
class PictureScaler {
 public:
  static SDL_Surface* Scale(SDL_Surface* source, int width, int height);
};
