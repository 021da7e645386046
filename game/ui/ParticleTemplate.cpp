/*
 * Turns the JSON of an effect into a read-only template. Load fetches the document and FromJson
 * builds the template from it, burst by burst, through small readers that throw FieldError on a
 * bad value. FromJson turns that error into one log line and null, so a half-read template is not
 * handed out. An absent optional field takes its default, while a present but wrong one rejects
 * the whole template.
 */
#include "game/ui/ParticleTemplate.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {
using nlohmann::json;

// A broken field: the message names it.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float Number(const json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw FieldError(std::string("\"") + key + "\" must be a number");
  return j[key].get<float>();
}

// A single number sets both ends, so 5 becomes {5, 5} and Random then gives 5. The order of a pair
// is not checked here; BurstOf does that for lifetime.
ParticleTemplate::Range RangeOf(const json& j, const char* key, ParticleTemplate::Range fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (v.is_number()) return {v.get<float>(), v.get<float>()};
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
    return {v[0].get<float>(), v[1].get<float>()};
  throw FieldError(std::string("\"") + key + "\" must be a number or [min, max]");
}

Color ColorOf(const json& v) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // The length is tested before s[0] is read, and the digit check means stoi below meets only
    // hex digits.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
      // "#FF8000" gives 1, 128 / 255 = about 0.5, and 0, with alpha 1 because the string has 7
      // characters.
      return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
  }
  throw FieldError("a colour must be \"#RRGGBB\" or \"#RRGGBBAA\"");
}

ParticleTemplate::Burst BurstOf(const json& j) {
  if (!j.is_object()) throw FieldError("each burst must be an object");
  ParticleTemplate::Burst b;
  if (j.contains("sprite")) {
    if (!j["sprite"].is_string()) throw FieldError("\"sprite\" must be a picture path");
    // A named picture that cannot be found is an error, while leaving the key out gives a null
    // sprite.
    b.sprite = Resources::LoadSprite(j["sprite"].get<std::string>());
    if (!b.sprite) throw FieldError("picture \"" + j["sprite"].get<std::string>() + "\" not found");
  }
  float count = Number(j, "count", 10);
  // The range tests come first because casting a float that does not fit an int is undefined. The
  // cast then catches fractions: 2.5 becomes 2, which differs.
  if (count < 0 || count > 2000 || count != static_cast<int>(count))
    throw FieldError("\"count\" must be a whole number from 0 to 2000");
  b.count = static_cast<int>(count);
  b.delay = Number(j, "delay", 0);
  b.lifetime = RangeOf(j, "lifetime", b.lifetime);
  // ParticleSystem::Draw divides a particle's age by its life, so a life of 0 must not get
  // through.
  if (b.lifetime.min <= 0 || b.lifetime.max < b.lifetime.min)
    throw FieldError("\"lifetime\" must be above 0, with min <= max");
  b.speed = RangeOf(j, "speed", b.speed);
  b.angle = RangeOf(j, "angle", b.angle);
  b.spawnRadius = Number(j, "spawnRadius", 0);
  b.gravity = Number(j, "gravity", 0);
  b.drag = Number(j, "drag", 0);
  b.size = RangeOf(j, "size", b.size);
  b.endSize = Number(j, "endSize", 1);
  if (j.contains("colors")) {
    if (!j["colors"].is_array() || j["colors"].empty()) throw FieldError("\"colors\" must be a non-empty list");
    // Drops the default colour, so only the listed ones are picked from.
    b.colors.clear();
    for (auto& c : j["colors"]) b.colors.push_back(ColorOf(c));
  }
  b.fadeStart = Number(j, "fadeStart", 1);
  b.sway = Number(j, "sway", 0);
  b.swayFrequency = Number(j, "swayFrequency", 0);
  b.flutter = Number(j, "flutter", 0);
  return b;
}
}  // namespace

std::shared_ptr<const ParticleTemplate> ParticleTemplate::FromJson(const json& j, const std::string& name) {
  try {
    if (!j.is_object()) throw FieldError("the template must be an object");
    auto t = std::make_shared<ParticleTemplate>();
    t->name = name;
    t->duration = Number(j, "duration", 1);
    // Bursts fire only while the clock is below the duration, so an effect of length 0 would emit
    // nothing.
    if (t->duration <= 0) throw FieldError("\"duration\" must be above 0");
    if (j.contains("looping")) {
      if (!j["looping"].is_boolean()) throw FieldError("\"looping\" must be true or false");
      t->looping = j["looping"].get<bool>();
    }
    // The key is required, but an empty list is accepted.
    if (!j.contains("bursts") || !j["bursts"].is_array()) throw FieldError("\"bursts\" must be a list");
    for (auto& b : j["bursts"]) t->bursts.push_back(BurstOf(b));
    return t;
  } catch (const FieldError& e) {
    Log::Error("particle template \"" + name + "\": " + e.what());
    return nullptr;
  }
}

// "Prefab/Particle/clear" is named "clear". Without a slash, rfind returns npos, adding 1 wraps to
// 0 and the whole path becomes the name.
std::shared_ptr<const ParticleTemplate> ParticleTemplate::Load(const std::string& resourcePath) {
  auto j = Resources::LoadJson(resourcePath);
  if (!j) {
    Log::Error("particle template \"" + resourcePath + "\" could not be loaded");
    return nullptr;
  }
  // Named by the last path segment, so a spawned object's name stays usable in child paths.
  return FromJson(*j, resourcePath.substr(resourcePath.rfind('/') + 1));
}
