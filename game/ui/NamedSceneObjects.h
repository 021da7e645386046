#pragma once
#include <functional>
#include <string>
#include <vector>

class GameObject;

// The objects a manager finds by name (the layers, the dialogs) must each carry the class of
// their own name and appear once. Logs one error line per fault; true when there is none.
bool CheckNamedSceneObjects(const std::vector<GameObject*>& objects, const std::string& owner,
                            const std::string& kind, const std::function<bool(GameObject*)>& carriesItsClass);
