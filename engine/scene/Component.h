#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

class GameObject;
class Scene;
class RectTransform;

// Base of every behaviour attached to a GameObject. The scene calls the lifecycle
// steps (Awake at creation, Start once before the first Update, Update each frame,
// OnApplicationPause / OnApplicationQuit, OnDestroy at teardown); subclasses override
// the hooks. Delayed calls and routines started here belong to this component and die
// with it.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return _gameObject; }
  RectTransform& transform() const;
  Scene* scene() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  // Runs `call` once after `seconds` of game time. `name` identifies the operation for
  // CancelInvoke / IsInvoking; scheduling never cancels an earlier pending call.
  void Invoke(const std::string& name, float seconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Takes over a routine that has run up to its first wait; returns an id for StopCoroutine.
  int StartCoroutine(Routine routine);
  void StopCoroutine(int id);
  void StopAllCoroutines();

  // A token that expires when this component is destroyed (for handles that must read null).
  std::weak_ptr<void> LifeToken() const { return _life; }
  // Readable type name for log lines.
  virtual std::string TypeName() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* _gameObject = nullptr;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _enableNotified = false;  // OnEnable called without a matching OnDisable
  bool _destroyQueued = false;
  bool _destroyed = false;
  // _sceneIndex of a component the scene does not (or no longer) list.
  static constexpr size_t kNotInScene = std::numeric_limits<size_t>::max();
  size_t _sceneIndex = kNotInScene;
};

// A non-owning handle that reads null once its component is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : _ptr(p), _life(p ? p->LifeToken() : std::weak_ptr<void>()) {}  // NOLINT
  T* get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<void> _life;
};
