#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/sceneio/LayoutFields.h"

class Component;
class FieldReader;

// Maps the type names of a scene file to component classes. Each entry creates the
// component on an object, finds it again (for bound methods), and sets its fields from
// the file: through the component's own LayoutFields hook, or a setter given here.
// Game code registers its types before the scene loads; engine UI types are built in.
class ComponentRegistry {
 public:
  using Create = std::function<Component*(GameObject&)>;
  using Find = std::function<Component*(GameObject&)>;
  using SetFields = std::function<void(Component&, FieldReader&)>;
  using Method = std::function<void(Component&)>;

  template <class T>
  static void Register(const std::string& type, SetFields setFields = nullptr) {
    Register(
        type, [](GameObject& go) -> Component* { return go.AddComponent<T>(); },
        [](GameObject& go) -> Component* { return go.GetComponent<T>(); }, std::move(setFields));
  }
  static void Register(const std::string& type, Create create, Find find, SetFields setFields);
  static bool Has(const std::string& type);
  // Creates the component and sets its fields. Null when the type is unknown.
  static Component* Build(const std::string& type, GameObject& go, FieldReader& fields);
  static Component* FindOn(const std::string& type, GameObject& go);

  // Methods a scene file may bind to events ("onClick" of a Button).
  static void RegisterMethod(const std::string& type, const std::string& name, Method call);
  static const Method* FindMethod(const std::string& type, const std::string& name);
};
