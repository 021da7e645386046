/*
 * Fills rectangles of 32-bit surfaces with a translucent colour, giving the same pixels as SDL's
 * software renderer. Fill and Blend get a plan for the pixel format and colour from PlanFor, which
 * has AskSdl build one on a miss, and Apply then runs that plan over a run of pixels. A plan
 * counts only once its usable flag has been checked; a refused one is kept too, so SDL is not
 * asked again while it stays in the list. Solid needs no plan and shares only the row walk.
 */
#include "engine/render/BlendFill.h"

#include <SDL.h>

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Past this many the least recently used plan is dropped.
constexpr size_t MAX_PLANS = 32;

Uint8 Byte(Uint32 pixel, int k) { return static_cast<Uint8>(pixel >> (8 * k)); }

// Row 0 of the scratch holds byte value i in every byte of pixel i; row 1 mixes the bytes,
// so that a result that depends on another channel than its own shows up.
Uint32 Probe(int row, int i) {
  // Multiplying by 0x01010101 copies i into all four bytes, so one row fills the tables of all
  // four.
  if (row == 0) return static_cast<Uint32>(i) * 0x01010101u;
  // For i = 10 the bytes are 10, 73, 135 and 245, so a channel that leaks into another changes the
  // outcome.
  Uint32 b0 = i, b1 = (i * 7 + 3) & 255, b2 = (i * 13 + 5) & 255, b3 = 255 - i;
  return b0 | b1 << 8 | b2 << 16 | b3 << 24;
}

// Calls row(pixels, count) for each row of `area` within a 32-bit target; false when the
// target is not one or cannot be locked.
template <class Row>
bool EachRow(SDL_Surface* target, const SDL_Rect& area, Row row) {
  if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
  SDL_Rect bounds{0, 0, target->w, target->h}, clip;
  // An area wholly outside the target counts as done, not as a refusal, so the caller does not
  // draw it again through SDL.
  if (!SDL_IntersectRect(&area, &bounds, &clip)) return true;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  // The pitch is in bytes and may exceed the width, so the row is found in bytes before the cast
  // and the column is added in pixels.
  for (int y = clip.y; y < clip.y + clip.h; ++y)
    row(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + clip.x, clip.w);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}
}  // namespace

// Fills the plan's tables from a real SDL fill and returns whether they can be relied on. It then
// looks for the faster linear form; failing to find that still leaves the plan usable through its
// tables.
bool BlendFill::AskSdl(Plan& plan) {
  SDL_Surface* scratch = SDL_CreateRGBSurfaceWithFormat(0, 256, 2, 32, plan.format);
  if (!scratch) return false;
  auto row = [scratch](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(scratch->pixels) + y * scratch->pitch); };
  for (int y = 0; y < 2; ++y)
    for (int i = 0; i < 256; ++i) row(y)[i] = Probe(y, i);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(scratch);
  bool drawn = sdl && SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND) == 0 &&
               SDL_SetRenderDrawColor(sdl, plan.color.r, plan.color.g, plan.color.b, plan.color.a) == 0 &&
               SDL_RenderFillRect(sdl, nullptr) == 0;
  if (sdl) {
    // SDL may queue draw commands, so they must be carried out before the scratch pixels are read
    // below.
    SDL_RenderFlush(sdl);
    SDL_DestroyRenderer(sdl);
  }
  bool ok = drawn;
  // Each entry is stored already shifted to its byte's place, so a result is just four lookups
  // joined with OR.
  for (int k = 0; ok && k < 4; ++k)
    for (int i = 0; i < 256; ++i) plan.table[k][i] = static_cast<Uint32>(Byte(row(0)[i], k)) << (8 * k);
  // Row 1 must come out as the tables predict, or a byte's result depends on the others.
  for (int i = 0; ok && i < 256; ++i) {
    Uint32 v = Probe(1, i), predicted = 0;
    for (int k = 0; k < 4; ++k) predicted |= plan.table[k][Byte(v, k)];
    ok = predicted == row(1)[i];
  }
  SDL_FreeSurface(scratch);
  if (!ok) return false;

  plan.linear = true;
  // With alpha 128 the factor is 127, and a byte of 200 gives 127 * 200 / 255 = 99 plus the add.
  // What byte 0 turns into is the add itself.
  unsigned inverse = 255u - plan.color.a;
  for (int k = 0; k < 4 && plan.linear; ++k) {
    unsigned add = Byte(plan.table[k][0], k);
    bool fits = false;
    // Factor 0 covers a byte that comes out the same whatever it held before. All 256 values are
    // compared, so a rule that is off by one anywhere is rejected.
    for (unsigned factor : {inverse, 0u}) {
      bool all = true;
      for (unsigned i = 0; i < 256 && all; ++i) all = Byte(plan.table[k][i], k) == factor * i / 255 + add;
      if (all) {
        plan.factor[k] = static_cast<Uint8>(factor);
        plan.add[k] = static_cast<Uint8>(add);
        fits = true;
        break;
      }
    }
    plan.linear = fits;
  }
  return true;
}

// The pointer returned stays good while the list is reordered, because the list holds the plans by
// pointer, but a later call may drop the plan.
const BlendFill::Plan* BlendFill::PlanFor(Uint32 format, SDL_Color c) {
  for (size_t i = 0; i < _plans.size(); ++i) {
    const Plan& p = *_plans[i];
    if (p.format == format && p.color.r == c.r && p.color.g == c.g && p.color.b == c.b && p.color.a == c.a) {
      // Moves the plan found to the front and shifts those before it back by one, which keeps the
      // order of last use.
      if (i) std::rotate(_plans.begin(), _plans.begin() + static_cast<long>(i), _plans.begin() + static_cast<long>(i) + 1);
      return _plans.front().get();
    }
  }
  auto plan = std::make_unique<Plan>();
  plan->format = format;
  plan->color = c;
  plan->usable = AskSdl(*plan);
  if (_plans.size() >= MAX_PLANS) _plans.pop_back();
  _plans.insert(_plans.begin(), std::move(plan));
  return _plans.front().get();
}

// The vector path and the table path must give equal bytes, since one row can use both: ten pixels
// are two groups of four and two by table.
void BlendFill::Apply(const Plan& p, Uint32* row, int count) {
  int x = 0;
#ifdef __SSE2__
  if (p.linear) {
    // Four pixels at a time: bytes widened to 16 bits, times the factor, divided by 255
    // exactly (for every product up to 65535, (v * 0x8081) >> 23 is v / 255 rounded down).
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so factor[0] meets the lowest byte of each
    // pixel, for two pixels at once.
    const __m128i factor = _mm_set_epi16(p.factor[3], p.factor[2], p.factor[1], p.factor[0], p.factor[3],
                                         p.factor[2], p.factor[1], p.factor[0]);
    const __m128i add = _mm_set_epi16(p.add[3], p.add[2], p.add[1], p.add[0], p.add[3], p.add[2], p.add[1], p.add[0]);
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    auto blend = [&](__m128i v) {
      // A product is at most 255 * 255 = 65025, so the low 16 bits hold all of it. The high half
      // of the multiply gives the shift by 16, and 7 more make 23.
      __m128i scaled = _mm_mullo_epi16(v, factor);
      return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(scaled, magic), 7), add);
    };
    for (; x + 4 <= count; x += 4) {
      // Unaligned loads and stores are needed because an area may start at any pixel.
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = blend(_mm_unpacklo_epi8(v, zero)), hi = blend(_mm_unpackhi_epi8(v, zero));
      // The sums equal table bytes checked in AskSdl, so they stay within 255 and packing does not
      // clamp them.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
  }
#endif
  for (; x < count; ++x) {
    Uint32 v = row[x];
    row[x] = p.table[0][v & 255] | p.table[1][(v >> 8) & 255] | p.table[2][(v >> 16) & 255] | p.table[3][v >> 24];
  }
}

void BlendFill::Solid(SDL_Surface* target, const SDL_Rect& area, Uint32 pixel) {
  EachRow(target, area, [pixel](Uint32* row, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
    std::fill(row + x, row + count, pixel);
  });
}

bool BlendFill::Blend(Uint32 format, SDL_Color color, Uint32& pixel) {
  if (SDL_BYTESPERPIXEL(format) != 4) return false;
  const Plan* plan = PlanFor(format, color);
  if (!plan->usable) return false;
  Apply(*plan, &pixel, 1);
  return true;
}

bool BlendFill::Fill(SDL_Surface* target, const SDL_Rect& area, SDL_Color color) {
  // Checked before PlanFor, which would otherwise read a null format or spend a plan on a surface
  // that cannot be filled.
  if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
  const Plan* plan = PlanFor(target->format->format, color);
  return plan->usable && EachRow(target, area, [plan](Uint32* row, int count) { Apply(*plan, row, count); });
}
