/*
 * Computes eased progress from closed formulas, with one switch case per curve and helpers for
 * bounce and elastic. Nothing is stored between calls, so a value depends only on the curve and t.
 * A single table ties the enum to its spellings and serves lookups in both directions. Progress is
 * expected in 0..1 and is not clamped in general; only some curves guard their ends.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// An amplitude above 1 shifts the sine so the curve still passes through 0 and 1.
const float kElasticShift = kElasticPeriod / kTwoPi * std::asin(1 / kOvershoot);

// Four parabolas of the same steepness, 7.5625 being 2.75 squared, meet at height 1. The first
// gets there at t = 1 / 2.75, about 0.364; the next dips to 0.75, then 0.9375, then 0.984375, and
// the last is back at 1 when t = 1.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float period) {
  // The ends are returned outright because the decaying factor never reaches zero: at t = 0 it is
  // still 2^-10, about 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float shift = period / kTwoPi * std::asin(1 / kOvershoot);
  t -= 1;
  return -(kOvershoot * std::pow(2.0f, 10 * t) * std::sin((t - shift) * kTwoPi / period));
}

float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t near 0 the shift makes the sine -1 / 1.70158, so the product is -1 and the sum starts at
  // 0.
  return kOvershoot * std::pow(2.0f, -10 * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod) + 1;
}

struct Named {
  Ease ease;
  const char* name;
};
// A new curve needs a row here and a case in Evaluate. Without the row, Parse rejects its name and
// Name gives "?"; without the case, it runs as linear.
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2 * t * t;
      // The second half is remapped to 0..1: t = 0.75 becomes 0.5 and yields 0.875. Both halves
      // give 0.5 at the middle.
      t = 2 * t - 1;
      return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1; return t * t * t + 1;
    case Ease::InOutCubic:
      // Doubling t lets the first half use the plain in curve at half height. Subtracting 2 then
      // runs the second half from -1 to 0: t = 0.75 becomes -0.5 and yields 0.9375. The quart,
      // quint, circ and back curves split the same way.
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1; return 1 - t * t * t * t;
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    // The power alone would start at about 0.001, so 0 is returned outright; OutExpo does likewise
    // at its end.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    // fmax keeps the root's argument from going negative when t passes 1, which would give NaN; t
    // = 1.1 yields 1.
    case Ease::InCirc: return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc: t -= 1; return std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) + 1);
    case Ease::InElastic: return InElastic(t, kElasticPeriod);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: {
      // The two halves are the in and out curves with a longer period, squeezed to 0.5 each.
      constexpr float period = kElasticPeriod * 1.5f;
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      float shift = period / kTwoPi * std::asin(1 / kOvershoot);
      // Progress now runs from -1 to 1. At 0 both formulas give 0.5, so the halves join without a
      // jump.
      t = 2 * t - 1;
      if (t < 0) return -0.5f * kOvershoot * std::pow(2.0f, 10 * t) * std::sin((t - shift) * kTwoPi / period);
      return kOvershoot * std::pow(2.0f, -10 * t) * std::sin((t - shift) * kTwoPi / period) * 0.5f + 1;
    }
    // Below zero until t is about 0.63; at t = 0.5 it gives about -0.088.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: t -= 1; return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
    case Ease::InOutBack: {
      // Each half is scaled by 0.5, which would also halve the overshoot. The larger constant,
      // about 2.595, brings it back to about 0.1, as in InBack.
      constexpr float s = kOvershoot * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    // The out curve turned about its centre; InOutBounce joins both forms at half size.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) * 0.5f;
      return OutBounce(2 * t - 1) * 0.5f + 0.5f;
  }
  // Reached only by a value that is not a named Ease, which then runs as linear.
  return t;
}

// The match is exact, case included: "OutQuad" is found, "outquad" gives nullopt.
std::optional<Ease> Easing::Parse(std::string_view name) {
  for (const Named& n : kNames)
    if (name == n.name) return n.ease;
  return std::nullopt;
}

const char* Easing::Name(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "?";
}
