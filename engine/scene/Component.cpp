/*
 * Connects a component to its scene through the GameObject it is attached to. Delayed calls and
 * routines are forwarded to the scene's scheduler with this component as owner, which is how they
 * are later found and cancelled. Without an object or scene, these requests do nothing.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Lets the scene drop its pointers to this component while the owning object can still be reached
// through _gameObject.
Component::~Component() {
  if (Scene* s = scene()) s->ForgetComponent(this);
}

RectTransform& Component::transform() const { return _gameObject->transform(); }

Scene* Component::scene() const { return _gameObject ? _gameObject->scene() : nullptr; }

void Component::SetEnabled(bool on) {
  if (_enabled == on) return;
  // Stored before the scene is told, so isActiveAndEnabled already gives the new answer during the
  // notification.
  _enabled = on;
  if (Scene* s = scene()) s->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> call) {
  if (Scene* s = scene()) s->scheduler().AddInvoke(this, name, seconds, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
  if (Scene* s = scene()) s->scheduler().CancelInvokes(this, &name);
}

void Component::CancelInvoke() {
  if (Scene* s = scene()) s->scheduler().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
  Scene* s = scene();
  return s && s->scheduler().HasInvoke(this, name);
}

int Component::StartCoroutine(Routine routine) {
  Scene* s = scene();
  // Real ids start at 1, so 0 means the routine was not accepted.
  return s ? s->scheduler().AddRoutine(this, std::move(routine)) : 0;
}

void Component::StopCoroutine(int id) {
  if (Scene* s = scene()) s->scheduler().StopRoutine(this, id);
}

void Component::StopAllCoroutines() {
  if (Scene* s = scene()) s->scheduler().StopRoutines(this);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is released with free, after the copy
  // into name; freeing null is harmless.
  std::free(demangled);
  return name;
}
