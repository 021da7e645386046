#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"

class GameObject;
class RectTransform;
class UiEvent;
struct SceneBuild;

// Reads one component's fields from its node in a scene file, with the conversions the
// layout needs: numbers, colours ("#RRGGBB[AA]" or [r, g, b, a]), vectors ([x, y]),
// sprites by resource path, references to other objects by path, template names and
// bound methods. References are filled after the whole tree exists, before any Awake.
// A value of the wrong shape fails the load with the file, node and field named.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, SceneBuild& build, GameObject& owner, std::string type);

  const nlohmann::json& json() const { return _fields; }
  GameObject& owner() const { return _owner; }
  bool Has(const std::string& key) const;
  // The raw value of a field, marked as read (null when absent), for shapes of one's own.
  const nlohmann::json* Raw(const std::string& key) { return Get(key); }

  void Read(const std::string& key, bool& out);
  void Read(const std::string& key, int& out);
  void Read(const std::string& key, float& out);
  void Read(const std::string& key, std::string& out);
  void Read(const std::string& key, Vector2& out);
  void Read(const std::string& key, Vector3& out);
  void Read(const std::string& key, Color& out);
  void Read(const std::string& key, std::shared_ptr<Sprite>& out);
  // One of the names given; the index in `names` is stored.
  void ReadChoice(const std::string& key, int& out, const std::vector<std::string>& names);
  template <class E>
  void ReadEnum(const std::string& key, E& out, const std::vector<std::string>& names) {
    int v = static_cast<int>(out);
    ReadChoice(key, v, names);
    out = static_cast<E>(v);
  }

  // Object paths: relative to the component's object ("Title/txt_title"), "../" to go up,
  // or from the scene root with a leading "/". null or "" reads as none.
  void Object(const std::string& key, GameObject*& out);
  void Objects(const std::string& key, std::vector<GameObject*>& out);
  void RectRef(const std::string& key, RectTransform*& out);
  // A component of type T on the object at the path (none when the object lacks one).
  template <class T>
  void ComponentRef(const std::string& key, T*& out) {
    ObjectThen(key, [&out](GameObject* go) { out = go ? go->template GetComponent<T>() : nullptr; });
  }
  // The name of a template known to the loader (checked once everything is loaded).
  void Template(const std::string& key, std::string& out);
  // [{"target": path, "component": "Type", "method": "Name"}, ...] added to the event.
  void Actions(const std::string& key, UiEvent& event);

  // Records a failure of this field; the load fails with this message.
  void Fail(const std::string& key, const std::string& message);
  // Keys present but never read (reported as warnings: likely typos).
  std::vector<std::string> Unread() const;

 private:
  const nlohmann::json* Get(const std::string& key);
  void ObjectThen(const std::string& key, std::function<void(GameObject*)> then);

  const nlohmann::json& _fields;
  SceneBuild& _build;
  GameObject& _owner;
  std::string _type;
  std::set<std::string> _read;
};
