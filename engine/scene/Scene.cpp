/*
 * Drives components through awake, enable, start, update, disable and destroy, with flags on each
 * component recording which steps it has had. UpdateEnableState turns changes of activity into
 * hooks: it awakens, notifies and queues for RunStarts, and RunUpdates passes over what has not
 * started. Destroy only queues; RunDestroys later runs the last hooks and frees the memory.
 * Component slots are nulled, never erased, so loops by index survive hooks that add or remove
 * components.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GuardedStep.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Time.h"

namespace {
Scene* g_current = nullptr;
}  // namespace

Scene::Scene() : _root(std::make_unique<GameObject>("<scene>", this)), _previous(g_current) { g_current = this; }

Scene::~Scene() {
  // Destroying without teardown: still give every component its disable and destroy steps.
  if (!_tornDown) DisableAndDestroyAll();
  // _root is declared first, so left to the implicit order it would die last, after the lists and
  // the scheduler that ForgetComponent writes to.
  _root.reset();
  _scheduler.Clear();
  if (g_current == this) g_current = _previous;
}

Scene* Scene::Current() { return g_current; }

namespace {
GameObject* FindIn(const GameObject& go, const std::string& name, bool includeInactive) {
  for (auto& c : go.children()) {
    if (!includeInactive && !c->activeSelf()) continue;
    if (c->destroyQueued()) continue;
    if (c->name() == name) return c.get();
    if (auto* f = FindIn(*c, name, includeInactive)) return f;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::FindByName(const std::string& name, bool includeInactive) const {
  return FindIn(*_root, name, includeInactive);
}

void Scene::BeginLoad() { _loading = true; }

void Scene::EndLoad() {
  // Cleared before the hooks run, so a component that one of these Awakes adds to an active object
  // is awakened at once by OnComponentAdded instead of waiting for another EndLoad.
  _loading = false;
  auto queue = std::move(_loadQueue);
  _loadQueue.clear();
  for (Component* c : queue)
    if (c && c->_sceneIndex != Component::kNotInScene && c->_gameObject->activeInHierarchy() && !c->_awoken) {
      c->_awoken = true;
      GuardedStep("Awake", c, [&] { c->Awake(); });
    }
  for (Component* c : queue)
    if (c && c->_sceneIndex != Component::kNotInScene) UpdateEnableState(c);
}

void Scene::OnComponentAdded(Component* c) {
  c->_sceneIndex = _components.size();
  _components.push_back(c);
  if (_loading) {
    _loadQueue.push_back(c);
    return;
  }
  if (c->_gameObject->activeInHierarchy()) Awaken(c);
}

void Scene::Awaken(Component* c) {
  c->_awoken = true;
  GuardedStep("Awake", c, [&] { c->Awake(); });
  UpdateEnableState(c);
}

// Brings the hooks in line with the current flags; a repeated call with nothing changed does
// nothing. Awake depends only on the object being active, so a component with _enabled false is
// still awakened but gets no OnEnable.
void Scene::UpdateEnableState(Component* c) {
  if (c->_destroyed) return;
  bool active = c->_gameObject->activeInHierarchy();
  if (!c->_awoken) {
    if (active && !_loading) Awaken(c);
    return;
  }
  bool on = c->_enabled && active && !c->_destroyQueued;
  if (on && !c->_enableNotified) {
    c->_enableNotified = true;
    GuardedStep("OnEnable", c, [&] { c->OnEnable(); });
    // Only a component that has not started is queued, and _startQueued keeps on, off, on before
    // RunStarts from queueing it twice.
    if (!c->_started && !c->_startQueued) {
      c->_startQueued = true;
      _startQueue.push_back(c);
    }
  } else if (!on) {
    Disable(c);
  }
}

namespace {
// An object's own components run before its child list is copied, so children added by their hooks
// are visited, while components added to this same object are not.
void ForEachComponent(GameObject* go, const std::function<void(Component*)>& f) {
  // Copy: a hook may add components or children.
  std::vector<Component*> comps;
  for (auto& c : go->components()) comps.push_back(c.get());
  for (Component* c : comps) f(c);
  std::vector<GameObject*> kids;
  for (auto& ch : go->children()) kids.push_back(ch.get());
  for (GameObject* ch : kids) ForEachComponent(ch, f);
}
}  // namespace

void Scene::OnActiveChanged(GameObject* go) {
  if (_loading) return;
  std::weak_ptr<void> life = go->LifeToken();
  ForEachComponent(go, [&](Component* c) {
    if (!life.expired()) UpdateEnableState(c);
  });
  // Stops routines only: delayed calls of a deactivated object stay scheduled.
  if (!life.expired() && !go->activeInHierarchy()) StopRoutinesOfSubtree(go);
}

void Scene::StopRoutinesOfSubtree(GameObject* go) {
  ForEachComponent(go, [&](Component* c) { _scheduler.StopRoutines(c); });
}

void Scene::OnEnabledChanged(Component* c) {
  if (_loading) return;
  UpdateEnableState(c);
}

// Removes c from the scene's lists and scheduler. List entries become null in place, which is why
// the loops over them test for null.
void Scene::ForgetComponent(Component* c) {
  if (c->_sceneIndex < _components.size() && _components[c->_sceneIndex] == c) _components[c->_sceneIndex] = nullptr;
  c->_sceneIndex = Component::kNotInScene;
  std::replace(_startQueue.begin(), _startQueue.end(), c, static_cast<Component*>(nullptr));
  std::replace(_loadQueue.begin(), _loadQueue.end(), c, static_cast<Component*>(nullptr));
  std::replace(_destroyComponents.begin(), _destroyComponents.end(), c, static_cast<Component*>(nullptr));
  _scheduler.CancelInvokes(c, nullptr);
  _scheduler.StopRoutines(c);
}

// ---- frame ----

void Scene::Frame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  // Caps a long frame before scaling: with a maximum of 0.1 and a scale of 0.5, a 2 second stall
  // advances game time by 0.05 while unscaledDeltaTime reads 2.
  float dt = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
  Time::unscaledDeltaTime = realDelta;
  Time::realtimeSinceStartup += realDelta;
  Time::deltaTime = dt;
  Time::time += dt;
  Time::frameCount++;

  RunStarts();
  _scheduler.RunInvokes();
  MainThread::RunPending();
  RunHooks(Stage::PointerEvents);
  RunUpdates(false);
  _scheduler.RunRoutines();
  // A second pass for components enabled since the first, by delayed calls, events, updates or
  // routines, so they can start before this frame's LateUpdate.
  RunStarts();
  RunHooks(Stage::Tweens);
  RunUpdates(true);
  RunHooks(Stage::Late);
  RunDestroys();
  RunPause();
}

StageHook Scene::AddStageHook(Stage stage, std::function<void()> step) {
  auto entry = std::make_shared<StageHook::Entry>(StageHook::Entry{stage, std::move(step)});
  _hooks.push_back(entry);
  return StageHook(entry);
}

void Scene::RunHooks(Stage stage) {
  // A step may register or remove steps: index the list and skip what was removed.
  for (size_t i = 0; i < _hooks.size(); ++i) {
    std::shared_ptr<StageHook::Entry> hook = _hooks[i];
    if (hook->stage != stage || hook->removed) continue;
    try {
      hook->step();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an engine step: ") + e.what());
    }
  }
  std::erase_if(_hooks, [](auto& h) { return h->removed; });
}

void Scene::RunStarts() {
  // Components enabled by a Start get their own Start in the same pass.
  for (int pass = 0; pass < kMaxStartPasses && !_startQueue.empty(); ++pass) {
    // Taken out whole, so when a Start enables B, B enters the emptied member queue and starts in
    // the next pass.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (Component* c : queue) {
      if (!c) continue;
      c->_startQueued = false;
      if (c->_started || !c->isActiveAndEnabled()) continue;
      c->_started = true;
      GuardedStep("Start", c, [&] { c->Start(); });
    }
  }
}

void Scene::RunUpdates(bool late) {
  size_t n = _components.size();
  for (size_t i = 0; i < n && i < _components.size(); ++i) {
    Component* c = _components[i];
    if (!c || !c->_started || !c->isActiveAndEnabled()) continue;
    if (late)
      GuardedStep("LateUpdate", c, [&] { c->LateUpdate(); });
    else
      GuardedStep("Update", c, [&] { c->Update(); });
  }
}

void Scene::RunDestroys() {
  auto pending = [this] { return !_destroyComponents.empty() || !_destroyObjects.empty(); };
  for (int pass = 0; pass < kMaxDestroyPasses && pending(); ++pass) {
    // Components go before objects, and each list is taken out first, so a component destroyed
    // from these hooks queues for the next pass.
    auto comps = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (Component* c : comps)
      if (c) DestroyComponentNow(c);
    auto objs = std::move(_destroyObjects);
    _destroyObjects.clear();
    // An object destroyed with an ancestor earlier in this pass is already gone.
    for (auto& [go, life] : objs)
      if (!life.expired()) DestroyNow(go);
  }
  if (pending())
    Log::Warning("Scene: destroy steps kept destroying more objects for " + std::to_string(kMaxDestroyPasses) +
                 " passes; the rest are destroyed next frame");
}

// Null, the root and an object already queued are ignored. The flag hides the object from
// FindByName at once, though it lives until RunDestroys.
void Scene::Destroy(GameObject* go) {
  if (!go || go == _root.get() || go->_destroyQueued) return;
  go->_destroyQueued = true;
  _destroyObjects.emplace_back(go, go->LifeToken());
}

void Scene::Destroy(Component* c) {
  if (!c || c->_destroyQueued) return;
  c->_destroyQueued = true;
  _destroyComponents.push_back(c);
}

// Pairs with OnEnable: without one before it nothing runs, and clearing the flag first stops a
// nested call from repeating OnDisable.
void Scene::Disable(Component* c) {
  if (!c->_enableNotified) return;
  c->_enableNotified = false;
  GuardedStep("OnDisable", c, [&] { c->OnDisable(); });
}

void Scene::MarkDestroyed(Component* c) {
  if (c->_destroyed) return;
  c->_destroyed = true;
  if (c->_awoken) GuardedStep("OnDestroy", c, [&] { c->OnDestroy(); });
}

void Scene::DisableAndDestroyAll() {
  // Hooks may add or remove components: walk a copy, skipping those gone meanwhile.
  std::vector<Component*> all(_components);
  // Two walks, so an OnDisable hook can still use components that have not yet had their
  // OnDestroy.
  for (Component* c : all)
    if (c && c->_sceneIndex != Component::kNotInScene) Disable(c);
  for (Component* c : all)
    if (c && c->_sceneIndex != Component::kNotInScene) MarkDestroyed(c);
}

void Scene::DestroyComponentNow(Component* c) {
  Disable(c);
  MarkDestroyed(c);
  GameObject* go = c->_gameObject;
  auto& comps = go->_components;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void Scene::DestroyNow(GameObject* go) {
  ForEachComponent(go, [&](Component* c) {
    c->_destroyQueued = true;
    Disable(c);
  });
  ForEachComponent(go, [&](Component* c) { MarkDestroyed(c); });
  // The root has no parent and must never get here; Destroy turns it away.
  GameObject* parent = go->_parent;
  auto& sib = parent->_children;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == go; });
  if (it != sib.end()) sib.erase(it);
}

// The last request wins: true then false before the frame ends compares equal to an unpaused
// scene, and no hook runs.
void Scene::RequestPause(bool paused) { _pendingPause = paused; }

void Scene::RunPause() {
  if (!_pendingPause) return;
  bool want = *_pendingPause;
  _pendingPause.reset();
  if (want == _paused) return;
  _paused = want;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c && c->_awoken && !c->_destroyed && c->_gameObject->activeInHierarchy())
      GuardedStep("OnApplicationPause", c, [&] { c->OnApplicationPause(want); });
  }
}

// Quit hooks run before the disable and destroy hooks. The objects stay in memory until the
// destructor, which sees _tornDown and does not run the hooks again.
void Scene::Teardown() {
  if (_tornDown) return;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c && c->_awoken && !c->_destroyed) GuardedStep("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); });
  }
  DisableAndDestroyAll();
  _tornDown = true;
}
