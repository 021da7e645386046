/*
 * Validates a list of scene objects before they are looked up by name, going through the whole
 * list so that one run reports every faulty entry.
 */
#include "game/ui/NamedSceneObjects.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

bool CheckNamedSceneObjects(const std::vector<GameObject*>& objects, const std::string& owner,
                            const std::string& kind, const std::function<bool(GameObject*)>& carriesItsClass) {
  bool good = true;
  std::set<std::string> seen;
  for (GameObject* go : objects) {
    if (!go) {
      Log::Error(owner + ": an entry of the " + kind + " list names no object");
      good = false;
    } else if (!carriesItsClass(go)) {
      // The tests form one chain, so an object logs at most one line, and only names that passed
      // the class test count as seen.
      Log::Error(owner + ": the object \"" + go->name() + "\" carries no " + kind + " class of that name");
      good = false;
    } else if (!seen.insert(go->name()).second) {
      Log::Error(owner + ": the " + kind + " \"" + go->name() + "\" is in the scene twice");
      good = false;
    }
  }
  return good;
}
