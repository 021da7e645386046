/*
 * Keeps two tables, one from a type name to the functions that create, find and fill a component,
 * the other from a type and method name to a callable. Type lookups register the built-in UI types
 * first.
 */
#include "engine/sceneio/ComponentRegistry.h"

#include <map>

#include "engine/sceneio/FieldReader.h"

namespace {
struct Entry {
  ComponentRegistry::Create create;
  ComponentRegistry::Find find;
  ComponentRegistry::SetFields setFields;
};
std::map<std::string, Entry>& Types() {
  static std::map<std::string, Entry> types;
  return types;
}
std::map<std::pair<std::string, std::string>, ComponentRegistry::Method>& Methods() {
  static std::map<std::pair<std::string, std::string>, ComponentRegistry::Method> methods;
  return methods;
}
}  // namespace

void RegisterUiComponentTypes();  // UiComponentTypes.cpp

namespace {
void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  // Set before the call, because Register itself comes back through here and would otherwise
  // recurse without end.
  done = true;
  RegisterUiComponentTypes();
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Create create, Find find, SetFields setFields) {
  EnsureBuiltIns();
  // Registering a name again replaces its entry, and since the built-ins go in first, a game type
  // can take over a built-in name.
  Types()[type] = {std::move(create), std::move(find), std::move(setFields)};
}

bool ComponentRegistry::Has(const std::string& type) {
  EnsureBuiltIns();
  return Types().count(type) != 0;
}

Component* ComponentRegistry::Build(const std::string& type, GameObject& go, FieldReader& fields) {
  EnsureBuiltIns();
  auto it = Types().find(type);
  if (it == Types().end()) return nullptr;
  Component* c = it->second.create(go);
  if (!c) return nullptr;
  // A setter given at registration wins; the component's own LayoutFields hook is used only
  // without one.
  if (it->second.setFields)
    it->second.setFields(*c, fields);
  else if (auto* hook = dynamic_cast<LayoutFields*>(c))
    hook->LoadLayoutFields(fields);
  return c;
}

Component* ComponentRegistry::FindOn(const std::string& type, GameObject& go) {
  EnsureBuiltIns();
  auto it = Types().find(type);
  return it == Types().end() ? nullptr : it->second.find(go);
}

void ComponentRegistry::RegisterMethod(const std::string& type, const std::string& name, Method call) {
  Methods()[{type, name}] = std::move(call);
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(const std::string& type, const std::string& name) {
  auto it = Methods().find({type, name});
  // The pointer stays valid when more methods are registered, as std::map does not move its
  // elements.
  return it == Methods().end() ? nullptr : &it->second;
}
