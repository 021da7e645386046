/*
 * Reads one component's fields from JSON into variables the caller passes in. An absent key leaves
 * the variable at its default, and a value of the wrong kind is reported through SceneBuild::Fail.
 * Get records each key asked for, which lets Unread list the keys nobody wanted. References to
 * objects, templates and methods are checked in steps given to SceneBuild::Defer, so the
 * variables, vectors and events they write to must still exist, at the same address, when those
 * steps run.
 */
#include "engine/sceneio/FieldReader.h"

#include <cstdio>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/SceneBuild.h"
#include "engine/sceneio/SceneLoader.h"
#include "engine/ui/UiEvent.h"

namespace {
// Takes "#RRGGBB" or "#RRGGBBAA"; without the last pair alpha stays 255. "#FF8000" gives 255, 128,
// 0, 255 and so about (1, 0.502, 0, 1). The output is written only once the whole string has
// passed.
bool ParseHex(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    unsigned b = 0;
    if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &b) != 1) return false;
    v[i] = b;
  }
  // sscanf alone is too lenient: "%2x" reads "5G" as 5 and also accepts a sign or leading space,
  // so each character is checked as well.
  for (char c : s.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// The caller's array needs room for maxCount floats. Entries beyond the list keep what the caller
// put there, so [1, 2] read as a Vector3 gets z = 0. On failure the first entries may already be
// overwritten.
bool Numbers(const nlohmann::json& j, size_t minCount, size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

FieldReader::FieldReader(const nlohmann::json& fields, SceneBuild& build, GameObject& owner, std::string type)
    : _fields(fields), _build(build), _owner(owner), _type(std::move(type)) {}

bool FieldReader::Has(const std::string& key) const { return _fields.is_object() && _fields.contains(key); }

const nlohmann::json* FieldReader::Get(const std::string& key) {
  // Recorded even when the key is absent or its value turns out wrong, so Unread does not report a
  // bad value a second time as an unknown key.
  _read.insert(key);
  if (!Has(key)) return nullptr;
  return &_fields[key];
}

void FieldReader::Fail(const std::string& key, const std::string& message) {
  _build.Fail(_type + " field \"" + key + "\": " + message);
}

std::vector<std::string> FieldReader::Unread() const {
  std::vector<std::string> out;
  if (!_fields.is_object()) return out;
  for (auto& [k, v] : _fields.items())
    if (k != "type" && k != "enabled" && !_read.count(k)) out.push_back(k);
  return out;
}

void FieldReader::Read(const std::string& key, bool& out) {
  // The cast to void gives both arms of the conditional the same type, as Fail returns nothing.
  if (auto* j = Get(key)) j->is_boolean() ? void(out = j->get<bool>()) : Fail(key, "expected true or false");
}

void FieldReader::Read(const std::string& key, int& out) {
  // A number written as 3.0 is refused here, while the float overload accepts a plain 3.
  if (auto* j = Get(key)) j->is_number_integer() ? void(out = j->get<int>()) : Fail(key, "expected a whole number");
}

void FieldReader::Read(const std::string& key, float& out) {
  if (auto* j = Get(key)) j->is_number() ? void(out = j->get<float>()) : Fail(key, "expected a number");
}

void FieldReader::Read(const std::string& key, std::string& out) {
  if (auto* j = Get(key)) j->is_string() ? void(out = j->get<std::string>()) : Fail(key, "expected a string");
}

void FieldReader::Read(const std::string& key, Vector2& out) {
  float v[2];
  if (auto* j = Get(key)) Numbers(*j, 2, 2, v) ? void(out = {v[0], v[1]}) : Fail(key, "expected [x, y]");
}

void FieldReader::Read(const std::string& key, Vector3& out) {
  float v[3] = {0, 0, 0};
  if (auto* j = Get(key)) Numbers(*j, 2, 3, v) ? void(out = {v[0], v[1], v[2]}) : Fail(key, "expected [x, y, z]");
}

void FieldReader::Read(const std::string& key, Color& out) {
  auto* j = Get(key);
  if (!j) return;
  float v[4] = {1, 1, 1, 1};
  // A string that is not a valid colour falls through to Numbers, which refuses anything but an
  // array, and so ends at Fail. A list of three numbers keeps alpha at 1.
  if (j->is_string() && ParseHex(j->get<std::string>(), out)) return;
  if (Numbers(*j, 3, 4, v)) {
    out = {v[0], v[1], v[2], v[3]};
    return;
  }
  Fail(key, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1");
}

void FieldReader::Read(const std::string& key, std::shared_ptr<Sprite>& out) {
  auto* j = Get(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) return Fail(key, "expected a picture path");
  out = Resources::LoadSprite(j->get<std::string>());  // a missing picture is logged, not fatal
}

// Stores the position of the matching name, so names must be listed in the order of the values
// they stand for: with three names, a match on the second stores 1. Matching is case-sensitive.
void FieldReader::ReadChoice(const std::string& key, int& out, const std::vector<std::string>& names) {
  auto* j = Get(key);
  if (!j) return;
  if (j->is_string())
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == j->get<std::string>()) {
        out = static_cast<int>(i);
        return;
      }
  std::string list;
  for (auto& n : names) list += (list.empty() ? "" : ", ") + n;
  Fail(key, "expected one of " + list);
}

// A null or empty path means no reference and is not an error; then is not called and the target
// keeps its value.
void FieldReader::ObjectThen(const std::string& key, std::function<void(GameObject*)> then) {
  auto* j = Get(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) return Fail(key, "expected an object path");
  std::string path = j->get<std::string>();
  if (path.empty()) return;
  GameObject* from = &_owner;
  SceneBuild* build = &_build;
  std::string type = _type;
  // The step copies the strings and does not capture this, so the reader may be gone when it runs.
  // The owner object and the build are held by raw pointer and must still be there.
  _build.Defer([=] {
    GameObject* go = SceneLoader::ResolvePath(build->scene, *from, path);
    if (!go) return build->Fail(type + " field \"" + key + "\": no object at \"" + path + "\"");
    then(go);
  });
}

void FieldReader::Object(const std::string& key, GameObject*& out) {
  ObjectThen(key, [&out](GameObject* go) { out = go; });
}

void FieldReader::RectRef(const std::string& key, RectTransform*& out) {
  ObjectThen(key, [&out](GameObject* go) { out = &go->transform(); });
}

void FieldReader::Objects(const std::string& key, std::vector<GameObject*>& out) {
  auto* j = Get(key);
  if (!j) return;
  if (!j->is_array()) return Fail(key, "expected a list of object paths");
  // Sized now so that every deferred step has its own slot and the file's order is kept. If the
  // second of three paths is not found, that entry stays null and the failure is reported. The
  // caller must not shrink the vector before the steps have run.
  out.assign(j->size(), nullptr);
  for (size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_string()) return Fail(key, "expected a list of object paths");
    std::string path = (*j)[i].get<std::string>();
    GameObject* from = &_owner;
    SceneBuild* build = &_build;
    std::string type = _type;
    _build.Defer([=, &out] {
      GameObject* go = SceneLoader::ResolvePath(build->scene, *from, path);
      if (!go) return build->Fail(type + " field \"" + key + "\": no object at \"" + path + "\"");
      out[i] = go;
    });
  }
}

void FieldReader::Template(const std::string& key, std::string& out) {
  auto* j = Get(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) return Fail(key, "expected a template name");
  // The name is stored at once; only the check that such a template exists is deferred, so a
  // failed check leaves the name in place.
  out = j->get<std::string>();
  SceneBuild* build = &_build;
  std::string type = _type, name = out;
  _build.Defer([=] {
    if (!SceneLoader::HasTemplate(name)) build->Fail(type + " field \"" + key + "\": no template \"" + name + "\"");
  });
}

// Binds each entry in two stages: its shape is checked now, then the deferred step finds the
// object, the component on it and the registered method, and reports the first of these that is
// missing. Entries before a malformed one are already deferred and still get bound.
void FieldReader::Actions(const std::string& key, UiEvent& event) {
  auto* j = Get(key);
  if (!j) return;
  if (!j->is_array()) return Fail(key, "expected a list of {\"target\", \"component\", \"method\"}");
  for (auto& a : *j) {
    // The null default makes a missing key and a value of the wrong type fail the same test.
    if (!a.is_object() || !a.value("component", nlohmann::json()).is_string() ||
        !a.value("method", nlohmann::json()).is_string())
      return Fail(key, "each entry needs \"component\" and \"method\" strings");
    std::string target = a.value("target", std::string("."));
    std::string comp = a["component"].get<std::string>(), method = a["method"].get<std::string>();
    GameObject* from = &_owner;
    SceneBuild* build = &_build;
    std::string type = _type;
    UiEvent* ev = &event;
    _build.Defer([=] {
      std::string where = type + " field \"" + key + "\": ";
      GameObject* go = SceneLoader::ResolvePath(build->scene, *from, target);
      if (!go) return build->Fail(where + "no object at \"" + target + "\"");
      Component* c = ComponentRegistry::FindOn(comp, *go);
      if (!c) return build->Fail(where + "no " + comp + " on \"" + target + "\"");
      const ComponentRegistry::Method* m = ComponentRegistry::FindMethod(comp, method);
      if (!m) return build->Fail(where + comp + " has no bindable method \"" + method + "\"");
      // Copied into the listener, so registering the method again later does not change events
      // already bound.
      ComponentRegistry::Method call = *m;
      // The component is looked up through the Ref at each call, and nothing is called when that
      // gives null.
      Ref<::Component> ref(c);
      ev->AddListener([ref, call] {
        if (auto* live = ref.get()) call(*live);
      });
    });
  }
}
