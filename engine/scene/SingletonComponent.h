#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

// Base of every manager: one live instance per type T, reached through T::Instance().
// The at-creation step registers the component; a second one removes itself. A manager
// that replaces Awake without calling CheckInstance is found by the first Instance().
template <class T>
class SingletonComponent : public Component {
 public:
  static T* Instance() {
    if (!instance) {
      if (Scene* s = Scene::Current()) instance = s->FindObjectOfType<T>();
      if (!instance) Log::Error(TypeLabel() + " is needed in the scene, but no object carries it.");
    }
    return instance;
  }
  // Instance without the search and the error line (for optional collaborators).
  static T* InstanceOrNull() { return instance; }

  ~SingletonComponent() override {
    if (instance == static_cast<Component*>(this)) instance = nullptr;
  }

 protected:
  void Awake() override { CheckInstance(); }

  bool CheckInstance() {
    if (!instance) {
      instance = static_cast<T*>(this);
      return true;
    }
    if (Instance() == static_cast<Component*>(this)) return true;
    Log::Warning(TypeLabel() + ": a second instance was created; it removes itself.");
    if (Scene* s = scene()) s->Destroy(this);
    return false;
  }

  static inline T* instance = nullptr;

 private:
  static std::string TypeLabel() {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string n = (status == 0 && d) ? d : typeid(T).name();
    std::free(d);
    return n;
  }
};
