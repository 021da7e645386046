#include "engine/render/PictureScaler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// For each destination index along one axis, the source indices it covers and their weights
// (the part of each source pixel under it, summing to one).
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(to);
  double step = double(from) / to;
  for (int i = 0; i < to; ++i) {
    double a = i * step, b = (i + 1) * step;
    int first = static_cast<int>(std::floor(a));
    int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    spans[i].first = first;
    for (int s = first; s <= last; ++s) {
      double cover = std::min(b, double(s + 1)) - std::max(a, double(s));
      spans[i].weights.push_back(static_cast<float>(cover / step));
    }
  }
  return spans;
}

// Premultiplied channels of one pixel, four lanes in the pixel's byte order (b, g, r, a):
// b*a, g*a, r*a (0..255 scale) and a. With SSE2 one register holds them; otherwise four floats,
// the same operations in the same order, so both give the same bytes.
#if defined(__SSE2__)
struct Premul {
  __m128 v = _mm_setzero_ps();
};

inline Premul Load(Uint32 c) {
  __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(c));
  __m128i zero = _mm_setzero_si128();
  __m128 v = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
  __m128 k = _mm_mul_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(1.0f / 255.0f));
  // The alpha lane keeps its value: its factor is one.
  const __m128 colour = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
  k = _mm_or_ps(_mm_and_ps(colour, k), _mm_andnot_ps(colour, _mm_set1_ps(1.0f)));
  return {_mm_mul_ps(v, k)};
}

inline void Add(Premul& sum, const Premul& p, float weight) {
  sum.v = _mm_add_ps(sum.v, _mm_mul_ps(p.v, _mm_set1_ps(weight)));
}

inline Uint32 Store(const Premul& p) {
  float a = _mm_cvtss_f32(_mm_shuffle_ps(p.v, p.v, _MM_SHUFFLE(3, 3, 3, 3)));
  if (a <= 0.0f) return 0;
  float k = 255.0f / a;
  __m128 v = _mm_mul_ps(p.v, _mm_set_ps(1.0f, k, k, k));
  v = _mm_add_ps(_mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f));
  __m128i i = _mm_cvttps_epi32(v);
  i = _mm_packs_epi32(i, i);
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(i, i)));
}
#else
struct Premul {
  float b = 0, g = 0, r = 0, a = 0;
};

inline Premul Load(Uint32 c) {
  float a = float(c >> 24);
  float k = a * (1.0f / 255.0f);
  return {float(c & 0xFF) * k, float((c >> 8) & 0xFF) * k, float((c >> 16) & 0xFF) * k, a};
}

inline void Add(Premul& sum, const Premul& p, float weight) {
  sum.b += p.b * weight, sum.g += p.g * weight, sum.r += p.r * weight, sum.a += p.a * weight;
}

inline Uint32 Store(const Premul& p) {
  auto byte = [](float v) { return Uint32(std::min(std::max(v, 0.0f), 255.0f) + 0.5f); };
  if (p.a <= 0.0f) return 0;
  float k = 255.0f / p.a;
  return byte(p.a) << 24 | byte(p.r * k) << 16 | byte(p.g * k) << 8 | byte(p.b * k);
}
#endif

// Area average, separable, in one pass over the source: each source row is read once into
// premultiplied channels and shrunk across; each new row sums the shrunk rows under it, the
// row it shares with the next new row shrunk once for both. Only two rows of the new width and
// one of the source's are held, whatever the picture's height.
SDL_Surface* Shrink(SDL_Surface* src, int w, int h) {
  std::vector<Span> xs = Spans(src->w, w), ys = Spans(src->h, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  std::vector<Premul> line(src->w), across(w), sums(w);
  int shrunk = -1;  // the source row `across` holds
  auto shrinkRow = [&](int y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < src->w; ++x) line[x] = Load(in[x]);
    for (int x = 0; x < w; ++x) {
      Premul sum;
      const Span& s = xs[x];
      const Premul* p = &line[s.first];
      for (float wgt : s.weights) Add(sum, *p++, wgt);
      across[x] = sum;
    }
    shrunk = y;
  };
  for (int y = 0; y < h; ++y) {
    std::fill(sums.begin(), sums.end(), Premul{});
    const Span& s = ys[y];
    for (size_t k = 0; k < s.weights.size(); ++k) {
      int row = s.first + int(k);
      if (row != shrunk) shrinkRow(row);
      float wgt = s.weights[k];
      for (int x = 0; x < w; ++x) Add(sums[x], across[x], wgt);
    }
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) row[x] = Store(sums[x]);
  }
  return out;
}

}  // namespace

SDL_Surface* PictureScaler::Scale(SDL_Surface* src, int w, int h) {
  if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  if (w <= src->w && h <= src->h) return Shrink(src, w, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  if (SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}
