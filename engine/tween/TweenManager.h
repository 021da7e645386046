#pragma once
#include <memory>
#include <vector>

class Scene;
class TweenCore;

// Runs every tween of one scene: one step per frame at the scene's tween stage, in
// creation order, so of two tweens on one property the later one writes last. The scene
// owns it (through its stage hook); Tweens finds it, so game code never passes it around.
class TweenManager {
 public:
  // The manager of this scene, attached on first use.
  static TweenManager& Attach(Scene& scene);
  // The manager already attached to this scene, or null.
  static TweenManager* For(const Scene* scene);
  // The current scene's manager (attached on first use); null when there is no scene.
  static TweenManager* Current();

  explicit TweenManager(Scene& scene);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Takes a new tween; it is first stepped by the next Step (never the one running now).
  void Add(std::shared_ptr<TweenCore> tween);
  void Step(float deltaTime, float unscaledDeltaTime);
  // Stops every tween where it stands (or completes each first).
  void KillAll(bool complete = false);
  // Top-level tweens and sequences not yet finished or killed.
  int ActiveCount() const;

 private:
  void Compact();

  const Scene* _scene;
  std::vector<std::shared_ptr<TweenCore>> _tweens;
  bool _stepping = false;
};
