#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StageHook.h"

class TweenManager;

// The one scene: the object tree, the lifecycle of every component, deferred destroys
// and the order of one frame; its FrameScheduler keeps the delayed calls and routines.
// Engine systems that run at a fixed point of the frame (HTTP polling, pointer events,
// tweens) register a stage hook and keep its handle. The App owns the scene.
class Scene {
 public:
  using Stage = FrameStage;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene the game runs (the last one constructed and not yet destroyed).
  static Scene* Current();

  // The invisible root; objects created here are the scene's root objects.
  GameObject& root() { return *_root; }
  GameObject* CreateObject(const std::string& name) { return _root->CreateChild(name); }
  // Global lookup of an active object by name (first in tree order).
  GameObject* FindByName(const std::string& name, bool includeInactive = false) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _components)
      if (c && !c->_destroyQueued && (includeInactive || c->isActiveAndEnabled()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // While loading, new components wait; EndLoad runs every Awake, then every OnEnable,
  // in creation order, so all scene objects are awake before any Start.
  void BeginLoad();
  void EndLoad();

  // One frame with this much real time (seconds) since the last one.
  void Frame(float realDelta);
  // Runs `step` at `stage` of every frame, in registration order, while the returned
  // handle lives.
  [[nodiscard]] StageHook AddStageHook(Stage stage, std::function<void()> step);

  void Destroy(GameObject* go);
  void Destroy(Component* c);

  // Going to the background: the pause step runs at the end of the next frame.
  void RequestPause(bool paused);
  bool paused() const { return _paused; }
  // The earliest game time a delayed call or routine wants to run (the app's idle wait).
  double NextWake() const { return _scheduler.NextWake(); }
  // Teardown: quit step on every component, then disable, then destroy.
  void Teardown();
  // The game asks to end (the player confirmed quitting): the app's loop stops after this
  // frame and tears down as on closing the window.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  size_t RoutineCount() const { return _scheduler.RoutineCount(); }

  // The manager that steps this scene's tweens; it registers itself while it lives.
  TweenManager* tweens() const { return _tweens; }
  void SetTweens(TweenManager* manager) { _tweens = manager; }

 private:
  friend class Component;
  friend class GameObject;
  // A frame whose destroy steps keep destroying more stops after this many passes; the
  // rest wait for the next frame.
  static constexpr int kMaxDestroyPasses = 100;
  // Likewise for Starts that enable components needing their own Start.
  static constexpr int kMaxStartPasses = 100;

  // Lifecycle bookkeeping called by GameObject and Component.
  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go);
  void OnEnabledChanged(Component* c);
  void ForgetComponent(Component* c);
  FrameScheduler& scheduler() { return _scheduler; }

  void RunStarts();
  void RunUpdates(bool late);
  void RunHooks(Stage stage);
  void RunDestroys();
  void RunPause();
  void Awaken(Component* c);
  void UpdateEnableState(Component* c);
  void StopRoutinesOfSubtree(GameObject* go);
  void DestroyNow(GameObject* go);
  // The disable step, once per enable; the destroy step, once per component.
  void Disable(Component* c);
  void MarkDestroyed(Component* c);
  void DisableAndDestroyAll();
  void DestroyComponentNow(Component* c);

  std::unique_ptr<GameObject> _root;
  std::vector<Component*> _components;  // creation order; null where destroyed
  std::vector<Component*> _startQueue;
  FrameScheduler _scheduler;
  std::vector<std::shared_ptr<StageHook::Entry>> _hooks;
  std::vector<std::pair<GameObject*, std::weak_ptr<void>>> _destroyObjects;
  std::vector<Component*> _destroyComponents;
  std::vector<Component*> _loadQueue;
  bool _loading = false;
  bool _paused = false;
  std::optional<bool> _pendingPause;  // the pause step to run at the end of this frame
  bool _tornDown = false;
  bool _quitRequested = false;
  TweenManager* _tweens = nullptr;
  Scene* _previous = nullptr;
};
