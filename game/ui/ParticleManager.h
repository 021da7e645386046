#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingletonComponent.h"
#include "engine/sceneio/LayoutFields.h"

class GameObject;
class ParticleSystem;
struct ParticleTemplate;

// Keeps the particle effect templates loaded at start-up, spawns effects by name and
// removes each once it has stopped playing. The start-up calls Initialize and registers
// UpdateTask as the per-frame task "ParticleManager"; the cleared screen plays "clear".
class ParticleManager : public SingletonComponent<ParticleManager>, public LayoutFields {
 public:
  static constexpr const char* ASSET_PATH = "Prefab/Particle/";

  // Loads "Prefab/Particle/<name>" for every name of _useParticles, in order.
  void Initialize();
  // Removes stopped effects. After a removal the walk goes on at the next index, so the
  // entry that moved into the freed place is looked at next frame.
  void UpdateTask();
  // Spawns the effect at world position `position`, scaled by `Scale`, and plays it.
  // Null (with an error line) for a name that was not loaded.
  ParticleSystem* PlayParticle(const std::string& name, Vector3 position, float Scale);
  // As above, with the colours "_Color" and "_EmissionColor" of its material set to `color`.
  ParticleSystem* PlayParticle(const std::string& name, Vector3 position, Color color);
  void DestroyParticle(ParticleSystem* particle);

  // The template of that name, or null when none was loaded.
  std::shared_ptr<const ParticleTemplate> Template(const std::string& name) const;
  // Where spawned effects go: the scene's particle layer, else the first canvas.
  GameObject* EffectParent() const;
  size_t playingCount() const { return _checkParticleList.size(); }

  std::vector<std::string> _useParticles;

  void LoadLayoutFields(FieldReader& fields) override;

 private:
  ParticleSystem* Spawn(const std::string& name, Vector3 position);

  std::map<std::string, std::shared_ptr<const ParticleTemplate>> _particleCaches;
  std::vector<Ref<ParticleSystem>> _checkParticleList;
  GameObject* _particleRoot = nullptr;
  uint32_t _spawned = 0;
};
