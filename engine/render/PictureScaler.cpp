/*
 * Resizes ARGB8888 pictures in one of two ways. When neither side grows, Shrink averages by
 * covered area: Spans works out the weights for each axis, Load turns pixels into alpha-weighted
 * floats, and Store turns the sums back after both passes. When either side grows, SDL's linear
 * stretch does the whole job. The source pixels are only read, and the caller owns the new
 * surface.
 */
#include "engine/render/PictureScaler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// For each destination index along one axis, the source indices it covers and their weights
// (the part of each source pixel under it, summing to one).
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// Shrinking 5 pixels to 2 gives a step of 2.5: the first span starts at 0 with weights 0.4, 0.4,
// 0.2 and the second starts at 2 with 0.2, 0.4, 0.4. Pixel 2 is shared by both.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(to);
  double step = double(from) / to;
  for (int i = 0; i < to; ++i) {
    double a = i * step, b = (i + 1) * step;
    int first = static_cast<int>(std::floor(a));
    // The limit keeps a rounding error in b from reaching past the last source pixel.
    int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    spans[i].first = first;
    for (int s = first; s <= last; ++s) {
      double cover = std::min(b, double(s + 1)) - std::max(a, double(s));
      spans[i].weights.push_back(static_cast<float>(cover / step));
    }
  }
  return spans;
}

// Premultiplied channels of one pixel: a, r*a, g*a, b*a (0..255 scale).
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

Premul Load(Uint32 c) {
  float a = float(c >> 24);
  float k = a * (1.0f / 255.0f);
  return {a, float((c >> 16) & 0xFF) * k, float((c >> 8) & 0xFF) * k, float(c & 0xFF) * k};
}

// Divides the colours by alpha again, undoing Load. Averaging opaque red with a clear pixel gives
// alpha 127.5 and red 127.5, stored as alpha 128 with red still 255.
Uint32 Store(const Premul& p) {
  auto byte = [](float v) { return v >= 255.0f ? 255u : v <= 0.0f ? 0u : Uint32(v + 0.5f); };
  // A fully clear pixel has no colour to recover, and dividing by its alpha would fail.
  if (p.a <= 0.0f) return 0;
  float k = 255.0f / p.a;
  return byte(p.a) << 24 | byte(p.r * k) << 16 | byte(p.g * k) << 8 | byte(p.b * k);
}

// Area average, separable: each source row is read once into premultiplied channels and
// shrunk across into a buffer, then the buffer's columns are shrunk down.
SDL_Surface* Shrink(SDL_Surface* src, int w, int h) {
  std::vector<Span> xs = Spans(src->w, w), ys = Spans(src->h, h);
  // The buffer is already w wide but still as tall as the source. It holds floats, so rounding to
  // bytes happens just once, in Store.
  std::vector<Premul> line(src->w), rows(size_t(w) * src->h);
  for (int y = 0; y < src->h; ++y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < src->w; ++x) line[x] = Load(in[x]);
    Premul* out = &rows[size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      Premul sum;
      const Span& s = xs[x];
      const Premul* p = &line[s.first];
      for (float wgt : s.weights) {
        sum.a += p->a * wgt, sum.r += p->r * wgt, sum.g += p->g * wgt, sum.b += p->b * wgt;
        ++p;
      }
      out[x] = sum;
    }
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  std::vector<Premul> sums(w);
  for (int y = 0; y < h; ++y) {
    // The sums are cleared for each new row, or the previous row would bleed into it.
    std::fill(sums.begin(), sums.end(), Premul{});
    const Span& s = ys[y];
    // Goes source row by source row rather than column by column, so the buffer is read in memory
    // order.
    for (size_t k = 0; k < s.weights.size(); ++k) {
      const Premul* p = &rows[size_t(s.first + int(k)) * w];
      float wgt = s.weights[k];
      for (int x = 0; x < w; ++x) {
        Premul& sum = sums[x];
        sum.a += p[x].a * wgt, sum.r += p[x].r * wgt, sum.g += p[x].g * wgt, sum.b += p[x].b * wgt;
      }
    }
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) row[x] = Store(sums[x]);
  }
  return out;
}

}  // namespace

SDL_Surface* PictureScaler::Scale(SDL_Surface* src, int w, int h) {
  if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  // An equal size also comes here, where each span is one pixel of weight 1. A picture that grows
  // on one axis and shrinks on the other goes to the stretch below.
  if (w <= src->w && h <= src->h) return Shrink(src, w, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // This sets the mode on the caller's surface, and it stays set after the call.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  if (SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}
