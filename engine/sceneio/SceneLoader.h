#pragma once
#include <string>

class GameObject;
class Scene;

// Builds object trees from the scene files under assets/scene (format: docs/scene-format.md).
// A load is checked whole before anything is created (JSON, node shapes, component
// types, includes), then built inside Scene::BeginLoad/EndLoad so every Awake runs before
// any Start. Any fault fails the whole load with one error line naming the file and the
// node. Templates named in the files can be instantiated later (list items, title cards).
class SceneLoader {
 public:
  // Loads "<assets>/<resourcePath>.json" (e.g. "scene/main") under `parent` (null: the
  // scene root). Returns false, with one error line, when anything is wrong.
  static bool Load(Scene& scene, const std::string& resourcePath, GameObject* parent = nullptr);
  // Builds the named template under `parent`; null (with an error line) when unknown.
  static GameObject* Instantiate(const std::string& templateName, GameObject* parent);
  static bool HasTemplate(const std::string& name);
  static void ClearTemplates();
  // The message of the last failed load (empty after a good one).
  static const std::string& LastError();

  // A path as the scene files write it: relative to `from` ("a/b"), "." for `from`
  // itself, leading "../" segments go up, a leading "/" starts at the scene root.
  static GameObject* ResolvePath(Scene& scene, GameObject& from, const std::string& path);
};
