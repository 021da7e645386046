#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/ui/ParticleTemplate.h"

class GameObject;

// One playing particle effect: emits the bursts of its template, moves every particle
// with its velocity, gravity and drag on game time, and draws each as its picture,
// tinted, shrinking and fading over its life. Not a tap target. ParticleManager spawns
// and removes these; the effect stops playing once its duration is over and its last
// particle has died (a looping template never stops).
class ParticleSystem : public Graphic {
 public:
  ParticleSystem(std::shared_ptr<const ParticleTemplate> effect, uint32_t seed);

  // A new object under `parent` carrying an effect at world (canvas) position `position`.
  static ParticleSystem* Spawn(std::shared_ptr<const ParticleTemplate> effect, GameObject& parent, Vector3 position,
                               uint32_t seed);

  void Play();
  void Stop();
  bool isPlaying() const { return _playing; }
  float duration() const { return _effect ? _effect->duration : 0; }
  size_t particleCount() const { return _particles.size(); }
  // Destroys the object `seconds` from now (game time).
  void DestroyAfter(float seconds);

  // Renderer colours by material property name; "_Color" tints every particle.
  void SetMaterialColor(const std::string& property, Color value) { _materialColors[property] = value; }
  Color GetMaterialColor(const std::string& property) const;

  void Draw(UiPainter& painter, const UiNode& node) const override;

 protected:
  void Update() override;

 private:
  struct Particle {
    const ParticleTemplate::Burst* burst;
    Vector2 position, velocity;
    float age = 0, life = 1, size = 1, phase = 0;
    Color color;
  };
  float Random(float min, float max);
  void Emit(const ParticleTemplate::Burst& burst);
  void Step(float dt);

  std::shared_ptr<const ParticleTemplate> _effect;
  std::vector<Particle> _particles;
  std::vector<bool> _emitted;  // per burst, in the current cycle
  std::map<std::string, Color> _materialColors;
  uint32_t _random;
  float _time = 0;
  bool _playing = false;
};
