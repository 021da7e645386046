/*
 * Looks up an object in the current scene and passes a message to its enabled receivers. A missing
 * scene, object or receiver ends alike, in a logged warning and false.
 */
#include "engine/ads/AdMessageReceiver.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

bool AdMessageReceiver::Deliver(const std::string& objectName, const std::string& method,
                                const std::string& message) {
  Scene* scene = Scene::Current();
  GameObject* go = scene ? scene->FindByName(objectName) : nullptr;
  // Collected before any call, so a handler that adds components does not disturb the loop.
  std::vector<AdMessageReceiver*> receivers;
  if (go)
    for (auto& c : go->components())
      if (c->isActiveAndEnabled())
        if (auto* r = dynamic_cast<AdMessageReceiver*>(c.get())) receivers.push_back(r);
  if (receivers.empty()) {
    Log::Warning("Ad message " + method + " for \"" + objectName + "\" has no receiver");
    return false;
  }
  for (AdMessageReceiver* r : receivers) r->OnAdMessage(method, message);
  return true;
}
