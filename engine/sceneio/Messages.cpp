/*
 * Delivers a message by looking up each component's type name and the method in ComponentRegistry,
 * then calling what it finds.
 */
#include "engine/sceneio/Messages.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/ComponentRegistry.h"

bool Messages::Send(GameObject* target, const std::string& method) {
  if (!target) {
    Log::Warning("message " + method + " has no object to go to");
    return false;
  }
  // The pointers are gathered first, so a method that adds components while it runs cannot upset
  // the loop.
  std::vector<Component*> receivers;
  for (auto& c : target->components()) receivers.push_back(c.get());
  bool taken = false;
  for (Component* c : receivers) {
    if (const ComponentRegistry::Method* call = ComponentRegistry::FindMethod(c->TypeName(), method)) {
      (*call)(*c);
      taken = true;
    }
  }
  if (!taken) Log::Warning("message " + method + " has no receiver on " + target->name());
  return taken;
}
