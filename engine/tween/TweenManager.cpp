#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenCore.h"

TweenManager::TweenManager(Scene& scene) : _scene(scene) {
  _scene.SetTweens(this);
  _hook = _scene.AddStageHook(Scene::Stage::Tweens, [this] { Step(Time::deltaTime, Time::unscaledDeltaTime); });
}

TweenManager::~TweenManager() {
  // The hook's handle goes inactive with its scene: a scene already gone is not touched.
  if (_hook.active() && _scene.tweens() == this) _scene.SetTweens(nullptr);
}

TweenManager* TweenManager::Of(const Scene* scene) { return scene ? scene->tweens() : nullptr; }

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
