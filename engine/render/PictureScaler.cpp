#include "engine/render/PictureScaler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

#if defined(__SSE2__)
// With SSE2 the average is taken in fixed point, two pixels (eight 16-bit channels) at a time.
// A pixel's channels are kept premultiplied in 16 bits in its byte order (b, g, r, a): each
// colour as c*a/2 and the alpha as a*128 (both exact below 2^15, so a colour is 256 times its
// premultiplied value over the alpha's). The weights of one new pixel sum to 1 << SHIFT.
constexpr int SHIFT = 14;

// A span's weights in fixed point, their sum exact (the rounding's rest goes to the largest).
std::vector<int> FixedWeights(const Span& s) {
  std::vector<int> w;
  int sum = 0;
  for (float f : s.weights) sum += w.emplace_back(static_cast<int>(std::lround(f * (1 << SHIFT))));
  auto largest = std::max_element(w.begin(), w.end());
  if (largest != w.end()) *largest += (1 << SHIFT) - sum;
  return w;
}

// Two source pixels premultiplied into eight 16-bit lanes.
inline __m128i Premultiply(__m128i twoPixels) {
  __m128i v = _mm_unpacklo_epi8(twoPixels, _mm_setzero_si128());
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  __m128i factor = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(256)));
  return _mm_srli_epi16(_mm_mullo_epi16(v, factor), 1);
}

inline void AddTo(int32_t* sums, __m128i v) {
  auto* p = reinterpret_cast<__m128i*>(sums);
  _mm_storeu_si128(p, _mm_add_epi32(_mm_loadu_si128(p), v));
}

// One new pixel from its sums (premultiplied channels times 1 << SHIFT).
inline Uint32 Store(__m128i sum) {
  __m128 f = _mm_cvtepi32_ps(sum);
  float a = _mm_cvtss_f32(_mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 3, 3)));
  if (a <= 0.0f) return 0;
  float k = 256.0f / a;
  f = _mm_mul_ps(f, _mm_set_ps(1.0f / (128.0f * (1 << SHIFT)), k, k, k));
  f = _mm_add_ps(_mm_min_ps(_mm_max_ps(f, _mm_setzero_ps()), _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f));
  __m128i i = _mm_cvttps_epi32(f);
  i = _mm_packs_epi32(i, i);
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(i, i)));
}

// Area average, separable, in one pass over the source: each source row is read once,
// premultiplied and shrunk across (pairs of pixels weighted in one step); each new row sums the
// shrunk rows under it, the row it shares with the next new row shrunk once for both. Only a
// row of the source and two of the new width are held, whatever the picture's height.
SDL_Surface* Shrink(SDL_Surface* src, int w, int h) {
  std::vector<Span> xs = Spans(src->w, w), ys = Spans(src->h, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Across: for each new pixel its first source pixel, then its weights in pairs, each pair one
  // 32-bit word (the first pixel's weight low), the last pair's second weight zero when odd.
  std::vector<int> firstX(w), pairsFrom(w + 1);
  std::vector<int> pairWeights;
  for (int x = 0; x < w; ++x) {
    firstX[x] = xs[x].first;
    pairsFrom[x] = static_cast<int>(pairWeights.size());
    std::vector<int> wt = FixedWeights(xs[x]);
    for (size_t k = 0; k < wt.size(); k += 2) {
      int second = k + 1 < wt.size() ? wt[k + 1] : 0;
      pairWeights.push_back(int(Uint32(wt[k]) | Uint32(second) << 16));
    }
  }
  pairsFrom[w] = static_cast<int>(pairWeights.size());
  // Rows of 16-bit channels, padded by a pixel or two so that pairs may read one past the end.
  std::vector<int16_t> line(size_t(src->w + 2) * 4), across(size_t(w + 1) * 4);
  std::vector<int32_t> sums(size_t(w) * 4);  // each new pixel's four channel sums
  int shrunk = -1;  // the source row `across` holds
  // Plain pointers and sizes: the stores through __m128i may alias anything, so members read
  // in the loops would be read again after each store.
  const int srcW = src->w;
  const int* first = firstX.data();
  const int* pairs = pairsFrom.data();
  const int* weights = pairWeights.data();
  int16_t* lineP = line.data();
  int16_t* acrossP = across.data();
  auto shrinkRow = [=](int y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    int x = 0;
    for (; x + 1 < srcW; x += 2)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(lineP + size_t(x) * 4),
                       Premultiply(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + x))));
    if (x < srcW)
      _mm_storel_epi64(reinterpret_cast<__m128i*>(lineP + size_t(x) * 4),
                       Premultiply(_mm_cvtsi32_si128(static_cast<int>(in[x]))));
    for (int d = 0; d < w; ++d) {
      __m128i sum = _mm_setzero_si128();
      const int16_t* p = lineP + size_t(first[d]) * 4;
      for (int k = pairs[d], end = pairs[d + 1]; k < end; ++k, p += 8) {
        __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // b0 b1 g0 g1 r0 r1 a0 a1: each channel's pair side by side, weighted and added in one step.
        __m128i paired = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
        sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, _mm_set1_epi32(weights[k])));
      }
      sum = _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (SHIFT - 1))), SHIFT);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(acrossP + size_t(d) * 4), _mm_packs_epi32(sum, sum));
    }
  };
  for (int y = 0; y < h; ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    const Span& s = ys[y];
    std::vector<int> wt = FixedWeights(s);
    for (size_t k = 0; k < wt.size(); ++k) {
      int row = s.first + int(k);
      if (row != shrunk) {
        shrinkRow(row);
        shrunk = row;
      }
      __m128i weight = _mm_set1_epi16(static_cast<int16_t>(wt[k]));
      int32_t* sum = sums.data();
      for (int x = 0; x < w; x += 2) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acrossP + size_t(x) * 4));
        __m128i lo = _mm_mullo_epi16(v, weight), hi = _mm_mulhi_epi16(v, weight);
        AddTo(sum + size_t(x) * 4, _mm_unpacklo_epi16(lo, hi));
        if (x + 1 < w) AddTo(sum + size_t(x + 1) * 4, _mm_unpackhi_epi16(lo, hi));
      }
    }
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) row[x] = Store(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[size_t(x) * 4])));
  }
  return out;
}
#else
// Premultiplied channels of one pixel: b*a, g*a, r*a (0..255 scale) and a.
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

// Area average, separable, in one pass over the source: each source row is read once into
// premultiplied channels and shrunk across; each new row sums the shrunk rows under it, the
// row it shares with the next new row shrunk once for both. Only a row of the source and two
// of the new width are held, whatever the picture's height.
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
#endif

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
