#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <memory>
#include <vector>

struct SDL_Surface;

// Blends a translucent colour over a rectangle of a 32-bit surface with exactly the pixels
// SDL's software renderer gives for a blended fill, at a fraction of its cost (SDL blends a
// fill pixel by pixel with a division per channel, about three times the cost of a blended
// picture copy). For each colour it asks SDL itself once, on a two-row scratch surface that
// holds every byte value, what a fill makes of each byte, and keeps that as a table; when
// the table is the plain "scale by the inverse alpha, add the colour" rule it runs that rule
// four pixels at a time. The UI renderer owns one and falls back on SDL where it says no.
class BlendFill {
 public:
  BlendFill() = default;
  BlendFill(const BlendFill&) = delete;
  BlendFill& operator=(const BlendFill&) = delete;

  // Blends `color` over `area` of `target`, clipped to the target. False, with the surface
  // untouched, when this cannot give SDL's pixels for it (not 32 bits per pixel, or SDL's
  // result on this surface's format does not act channel by channel): draw it through SDL.
  bool Fill(SDL_Surface* target, const SDL_Rect& area, SDL_Color color);
  // Sets every pixel of `area` (clipped to the target) to `pixel`. Unlike SDL's fill it writes
  // through the cache (SDL streams past it), so the blends drawn over it next read it quickly.
  static void Solid(SDL_Surface* target, const SDL_Rect& area, Uint32 pixel);
  // What the fill makes of one pixel of a surface of this format, in place; false as above.
  bool Blend(Uint32 format, SDL_Color color, Uint32& pixel);

 private:
  struct Plan {
    Uint32 format = 0;
    SDL_Color color{};
    bool usable = false;
    bool linear = false;  // every byte is (factor * byte) / 255 + add
    Uint8 factor[4]{}, add[4]{};
    Uint32 table[4][256]{};  // byte k of the pixel -> its share of the result
  };
  const Plan* PlanFor(Uint32 format, SDL_Color color);
  bool AskSdl(Plan& plan);
  static void Apply(const Plan& plan, Uint32* row, int count);

  std::vector<std::unique_ptr<Plan>> _plans;  // most recently used first
};
