#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Scene;

// Whom a tween or sequence belongs to: a component or an object, given as the first
// argument of every Tweens call that has no rectangle or element to act on. The tween
// runs in its owner's scene and stops quietly at its next step once the owner is
// destroyed, so no callback ever reaches into a component that has gone.
//   Tweens::NewSequence(*this).Append(...);   Tweens::Float(this, 0, 1, 0.5f, f);
class TweenOwner {
 public:
  TweenOwner(const Component& c) : TweenOwner(&c) {}  // NOLINT(google-explicit-constructor)
  TweenOwner(const Component* c)                      // NOLINT(google-explicit-constructor)
      : _life(c ? c->LifeToken() : std::weak_ptr<void>()), _scene(c ? c->scene() : nullptr), _given(c) {}
  TweenOwner(const GameObject& go) : TweenOwner(&go) {}  // NOLINT(google-explicit-constructor)
  TweenOwner(const GameObject* go)                       // NOLINT(google-explicit-constructor)
      : _life(go ? go->LifeToken() : std::weak_ptr<void>()), _scene(go ? go->scene() : nullptr), _given(go) {}

  // False for a null pointer.
  bool given() const { return _given; }
  Scene* scene() const { return _scene; }
  std::weak_ptr<void> life() const { return _life; }

 private:
  std::weak_ptr<void> _life;
  Scene* _scene;
  bool _given;
};
