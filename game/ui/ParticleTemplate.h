#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

// A particle effect as data (a file under Prefab/Particle/): how long the system plays
// and the bursts it emits, each with its picture, count, lifetime, launch speed and
// angle, gravity, drag, size, colours and fade. ParticleManager caches one per effect
// name; ParticleSystem plays it.
struct ParticleTemplate {
  struct Range {
    float min = 0, max = 0;
  };
  struct Burst {
    std::shared_ptr<Sprite> sprite;  // null: a plain square of the particle's colour
    int count = 10;
    float delay = 0;                     // seconds after the start
    Range lifetime{1, 1};                // seconds
    Range speed{100, 200};               // reference units per second
    Range angle{0, 360};                 // launch direction in degrees, 0 = right, 90 = up
    float spawnRadius = 0;               // particles start this far around the centre, at random
    float gravity = 0;                   // units per second², pulls down
    float drag = 0;                      // fraction of the speed lost per second
    Range size{20, 20};                  // units, at birth
    float endSize = 1;                   // size factor reached at the end of a particle's life
    std::vector<Color> colors{Color{}};  // one picked at random per particle
    float fadeStart = 1;                 // fraction of the lifetime after which it fades out
    float sway = 0;                      // sideways swing, units
    float swayFrequency = 0;             // swings per second
    float flutter = 0;                   // turns per second of a spinning paper scrap (width folds)
  };

  std::string name;
  float duration = 1;
  bool looping = false;
  std::vector<Burst> bursts;

  // Reads a template; null with one error line naming the template and the field.
  static std::shared_ptr<const ParticleTemplate> FromJson(const nlohmann::json& json, const std::string& name);
  // Loads "<path>.json" from the resources; null (with an error line) when missing or broken.
  static std::shared_ptr<const ParticleTemplate> Load(const std::string& resourcePath);
};
