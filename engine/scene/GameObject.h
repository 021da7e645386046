#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

class Scene;

// A node of the scene tree: a name, an active flag, a rectangle, components and
// children. The parent owns its children and the object owns its components; the scene
// runs their lifecycle. Destroy is deferred to the end of the frame.
class GameObject {
 public:
  explicit GameObject(std::string name, Scene* scene = nullptr);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Scene* scene() const { return _scene; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  RectTransform& transform() { return _transform; }
  const RectTransform& transform() const { return _transform; }

  GameObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  GameObject* CreateChild(std::string name);
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  // Moves this object under another parent (keeps its local rectangle).
  void SetParent(GameObject* newParent);
  int SiblingIndex() const;
  void SetAsLastSibling();
  void SetSiblingIndex(int index);
  // Path lookup under this object: "a/b/c"; null when any segment is missing.
  GameObject* Find(std::string_view path) const;
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (!c->_destroyQueued)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : _components)
      if (!c->_destroyQueued)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  std::weak_ptr<void> LifeToken() const { return _life; }
  bool destroyQueued() const { return _destroyQueued; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> c);
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  Scene* _scene;
  GameObject* _parent = nullptr;
  bool _activeSelf = true;
  bool _destroyQueued = false;
  RectTransform _transform{this};
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
