#pragma once
#include <memory>
#include <vector>

#include "engine/scene/StageHook.h"

class Scene;
class TweenCore;

// Runs every tween of one scene: one step per frame at the scene's tween stage, in
// creation order, so of two tweens on one property the later one writes last. The App
// owns the manager of its scene (a test that runs a bare scene owns one itself); while it
// lives the scene knows it, so Tweens finds it through each tween's owner. It may outlive
// its scene (it then does nothing).
class TweenManager {
 public:
  explicit TweenManager(Scene& scene);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of this scene, or null when none runs it.
  static TweenManager* Of(const Scene* scene);

  // Takes a new tween; it is first stepped by the next Step (never the one running now).
  void Add(std::shared_ptr<TweenCore> tween);
  void Step(float deltaTime, float unscaledDeltaTime);
  // Stops every tween where it stands (or completes each first).
  void KillAll(bool complete = false);
  // Top-level tweens and sequences not yet finished or killed.
  int ActiveCount() const;

 private:
  void Compact();

  Scene& _scene;
  std::vector<std::shared_ptr<TweenCore>> _tweens;
  bool _stepping = false;
  StageHook _hook;
};
