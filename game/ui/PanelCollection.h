#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/ComponentRegistry.h"

// The screens and dialogs the scene lists for LayerManager and UIManager. A panel's
// object carries the component registered under the object's own name ("TopLayer",
// "HintDialog"); the managers collect them by that name, create each once and hide it.
class PanelCollection {
 public:
  // The component registered as `typeName` on `go`, when it is a Panel.
  template <class Panel>
  static Panel* Find(GameObject* go, const std::string& typeName) {
    return go ? dynamic_cast<Panel*>(ComponentRegistry::FindOn(typeName, *go)) : nullptr;
  }

  // Whether every listed object carries its panel class and each name is there once; one
  // error line per fault otherwise. Start-up stops on a false answer.
  template <class Panel>
  static bool Check(const std::vector<GameObject*>& objects, const std::string& manager, const std::string& kind) {
    bool good = true;
    std::set<std::string> seen;
    for (GameObject* go : objects) {
      if (!go) {
        Log::Error(manager + ": an entry of the " + kind + " list names no object");
        good = false;
      } else if (!Find<Panel>(go, go->name())) {
        Log::Error(manager + ": the object \"" + go->name() + "\" carries no " + kind + " class of that name");
        good = false;
      } else if (!seen.insert(go->name()).second) {
        Log::Error(manager + ": the " + kind + " \"" + go->name() + "\" is in the scene twice");
        good = false;
      }
    }
    return good;
  }

  // Creates and hides every listed panel, keyed by name. An object without its panel
  // class, or a name seen before, is left out with an error naming the manager and kind.
  template <class Panel>
  static void Collect(const std::vector<GameObject*>& objects, const std::string& manager, const std::string& kind,
                      std::map<std::string, GameObject*>& into) {
    for (GameObject* go : objects) {
      if (!go) continue;
      Panel* panel = Find<Panel>(go, go->name());
      if (!panel) {
        Log::Error(manager + ": the object \"" + go->name() + "\" carries no " + kind +
                   " class of that name; it is left out");
        continue;
      }
      if (into.count(go->name())) {
        Log::Error(manager + ": the " + kind + " \"" + go->name() + "\" is in the scene twice; the second one is left out");
        continue;
      }
      panel->Create();
      into[go->name()] = go;
      go->SetActive(false);
    }
  }
};
