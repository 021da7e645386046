/*
 * Loads effect templates once and spawns playing copies of them on request. Initialize fills the
 * cache from the names in the scene data, so it has to run after the fields are loaded and before
 * the first PlayParticle. Both PlayParticle forms share Spawn, then style, start and track the
 * effect. UpdateTask removes tracked effects that have stopped playing.
 */
#include "game/ui/ParticleManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ParticleSystem.h"
#include "game/ui/ParticleTemplate.h"

void ParticleManager::LoadLayoutFields(FieldReader& fields) {
  if (const nlohmann::json* names = fields.Raw("_useParticles")) {
    if (!names->is_array()) return fields.Fail("_useParticles", "expected a list of effect names");
    for (auto& n : *names) {
      if (!n.is_string()) return fields.Fail("_useParticles", "expected a list of effect names");
      _useParticles.push_back(n.get<std::string>());
    }
  }
  fields.Object("_particleRoot", _particleRoot);
}

void ParticleManager::Initialize() {
  for (const std::string& name : _useParticles) {
    if (_particleCaches.count(name)) {
      Log::Error("ParticleManager: the effect \"" + name + "\" is listed twice; it is loaded once");
      continue;
    }
    // A template that fails to load stays out of the cache, so playing it later logs an error and
    // returns null.
    if (auto effect = ParticleTemplate::Load(ASSET_PATH + name)) _particleCaches[name] = std::move(effect);
  }
}

void ParticleManager::UpdateTask() {
  for (size_t i = 0; i < _checkParticleList.size(); ++i) {
    ParticleSystem* p = _checkParticleList[i].get();
    // Null means the system is already gone, so only its list entry is left to remove.
    if (p && p->isPlaying()) continue;
    if (p)
      DestroyParticle(p);
    else
      _checkParticleList.erase(_checkParticleList.begin() + static_cast<long>(i));  // destroyed with its screen
  }
}

std::shared_ptr<const ParticleTemplate> ParticleManager::Template(const std::string& name) const {
  auto it = _particleCaches.find(name);
  return it == _particleCaches.end() ? nullptr : it->second;
}

// The root set in the scene wins; otherwise effects go under a canvas of this component's scene,
// or of the current scene when it has none.
GameObject* ParticleManager::EffectParent() const {
  if (_particleRoot) return _particleRoot;
  Scene* s = scene() ? scene() : Scene::Current();
  Canvas* canvas = s ? s->FindObjectOfType<Canvas>() : nullptr;
  return canvas ? canvas->gameObject() : nullptr;
}

ParticleSystem* ParticleManager::Spawn(const std::string& name, Vector3 position) {
  auto effect = Template(name);
  if (!effect) {
    Log::Error("ParticleManager.PlayParticle: the effect \"" + name + "\" was not loaded");
    return nullptr;
  }
  GameObject* parent = EffectParent();
  if (!parent) {
    Log::Error("ParticleManager.PlayParticle: no canvas to draw \"" + name + "\" on");
    return nullptr;
  }
  // The counter rises only here, so each spawn gets its own number and failed lookups use none.
  return ParticleSystem::Spawn(effect, *parent, position, ++_spawned);
}

ParticleSystem* ParticleManager::PlayParticle(const std::string& name, Vector3 position, float Scale) {
  ParticleSystem* p = Spawn(name, position);
  if (!p) return nullptr;
  // Scale is applied before Play, so the effect starts at its final size.
  p->transform().localScale = {Scale, Scale, Scale};
  p->Play();
  _checkParticleList.emplace_back(p);
  return p;
}

ParticleSystem* ParticleManager::PlayParticle(const std::string& name, Vector3 position, Color color) {
  ParticleSystem* p = Spawn(name, position);
  if (!p) return nullptr;
  // Both colours are set before Play for the same reason.
  p->SetMaterialColor("_Color", color);
  p->SetMaterialColor("_EmissionColor", color);
  p->Play();
  _checkParticleList.emplace_back(p);
  return p;
}

void ParticleManager::DestroyParticle(ParticleSystem* particle) {
  // The entry leaves the list before the object is destroyed, so UpdateTask doesn't meet it again.
  // A null argument just drops entries whose system is gone.
  std::erase_if(_checkParticleList, [particle](const Ref<ParticleSystem>& r) { return r.get() == particle; });
  if (particle)
    if (Scene* s = particle->scene()) s->Destroy(particle->gameObject());
}
