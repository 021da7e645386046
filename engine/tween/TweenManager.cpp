#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenCore.h"

namespace {
// Scenes with a manager. The scene's hook owns the manager, so an entry expires with its scene.
std::vector<std::pair<const Scene*, std::weak_ptr<TweenManager>>>& Registry() {
  static std::vector<std::pair<const Scene*, std::weak_ptr<TweenManager>>> registry;
  return registry;
}
}  // namespace

TweenManager::TweenManager(Scene& scene) : _scene(&scene) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Attach(Scene& scene) {
  if (TweenManager* m = For(&scene)) return *m;
  auto manager = std::make_shared<TweenManager>(scene);
  auto& reg = Registry();
  std::erase_if(reg, [](auto& e) { return e.second.expired(); });
  reg.emplace_back(&scene, manager);
  scene.AddStageHook(Scene::Stage::Tweens, [manager] { manager->Step(Time::deltaTime, Time::unscaledDeltaTime); });
  return *manager;
}

TweenManager* TweenManager::For(const Scene* scene) {
  if (!scene) return nullptr;
  for (auto& [s, m] : Registry())
    if (s == scene)
      if (auto locked = m.lock()) return locked.get();
  return nullptr;
}

TweenManager* TweenManager::Current() {
  Scene* scene = Scene::Current();
  return scene ? &Attach(*scene) : nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  _stepping = true;
  // Tweens created by callbacks during this step wait for the next one.
  size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> t = _tweens[i];  // a callback may grow the list
    if (t->parent() || !t->playing()) continue;
    t->Advance(t->independentUpdate ? unscaledDeltaTime : deltaTime);
  }
  _stepping = false;
  Compact();
}

void TweenManager::KillAll(bool complete) {
  // Tweens started by the completes themselves are left running.
  size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> t = _tweens[i];
    if (t->parent()) continue;
    if (complete) t->Complete();
    t->Kill();
  }
  if (!_stepping) Compact();
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return !t->parent() && !t->killed(); }));
}

void TweenManager::Compact() {
  // A nested tween now belongs to its sequence; a killed one to nobody.
  std::erase_if(_tweens, [](auto& t) { return t->parent() || t->killed(); });
}
