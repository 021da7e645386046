/*
 * Maintains the tree of scene objects: ownership moves between child lists as unique_ptrs, while
 * _parent and _scene are plain back pointers kept in step with it. Changes to activity, parent or
 * components are made first and then reported to the scene, so its handlers see the finished
 * state. Lookups and paths walk the same links.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject() {
  // Children first, then own components, so no component outlives an object below it.
  _children.clear();
  _components.clear();
}

bool GameObject::activeInHierarchy() const {
  // One inactive ancestor is enough to make the whole branch inactive, whatever the flags below it
  // say.
  for (const GameObject* g = this; g; g = g->_parent)
    if (!g->_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  if (_scene) _scene->OnActiveChanged(this);
}

GameObject* GameObject::CreateChild(std::string name) {
  return AddChild(std::make_unique<GameObject>(std::move(name), _scene));
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->_parent = this;
  // A subtree built outside this scene must have each node repointed; CreateChild already passes
  // the right scene and skips the walk.
  if (raw->_scene != _scene) raw->SetSceneRecursive(_scene);
  _children.push_back(std::move(child));
  if (_scene) _scene->OnActiveChanged(raw);
  return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent) {
  if (!newParent || newParent == _parent) return;
  // Walking up from the new parent finds this object if the target lies in its own subtree, where
  // the move would form a cycle.
  for (GameObject* g = newParent; g; g = g->_parent)
    if (g == this) return;  // never under itself
  std::unique_ptr<GameObject> self;
  if (_parent) {
    auto& sib = _parent->_children;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    // The pointer is taken out before the slot is erased; erasing it first would destroy this
    // object and its subtree.
    self = std::move(*it);
    sib.erase(it);
  }
  if (!self) return;  // the scene root has no parent and never moves
  newParent->AddChild(std::move(self));
}

int GameObject::SiblingIndex() const {
  if (!_parent) return 0;
  auto& sib = _parent->_children;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& sib = _parent->_children;
  int cur = SiblingIndex();
  auto self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  // The index counts places after removal. With A, B, C, moving A to 2 first leaves B, C and then
  // gives B, C, A; larger values are clamped to the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// The first child with a matching name wins. An empty path, a doubled slash or a trailing slash
// produces an empty segment and gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string_view seg = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    if (seg.empty()) return nullptr;
    const GameObject* next = nullptr;
    // Children waiting for destruction are passed over, so a replacement with the same name is
    // found at once.
    for (auto& c : cur->_children)
      if (c->_name == seg && !c->_destroyQueued) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  // The root's name is left out: Title under Menu under the root gives "Menu/Title", the form Find
  // takes when called on the root.
  if (!_parent || !_parent->_parent) return _name;
  return _parent->Path() + "/" + _name;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the scene hears of the component, which needs it to reach its object and scene.
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  if (_scene) _scene->OnComponentAdded(raw);
}
