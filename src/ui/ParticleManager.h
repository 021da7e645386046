#pragma once
#include "core/Log.h"
#include "scene/SingletonComponent.h"

// Particle effects. Placeholder until the particles are built.
class ParticleManager : public SingletonComponent<ParticleManager> {
 public:
  void Initialize() { Log::Info("### ParticleManager.Initialize (particle placeholder)"); }
  void UpdateTask() {}
};
