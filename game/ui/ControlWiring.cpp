/*
 * Finds a control by path and attaches an action to its pointer component or its standard button,
 * reporting a missing control by return value instead of logging.
 */
#include "game/ui/ControlWiring.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

bool ControlWiring::Pointer(GameObject& root, const std::string& path, CustomClickEvent::CallbackType type,
                            std::function<void()> action) {
  GameObject* child = root.Find(path);
  if (!child) return false;
  auto* click = child->GetComponent<CustomClickEvent>();
  if (!click) click = child->AddComponent<CustomClickEvent>();
  // Default leaves the event's own press and release animation in force.
  click->RegisterCallback(type, std::move(action), CustomClickEvent::Animation::Default);
  return true;
}

bool ControlWiring::ButtonClick(GameObject& root, const std::string& path, std::function<void()> action) {
  GameObject* child = root.Find(path);
  Button* button = child ? child->GetComponent<Button>() : nullptr;
  if (!button) return false;
  // Listeners add up here, whereas a pointer event holds one action per kind.
  button->onClick.AddListener(std::move(action));
  return true;
}

void ControlWiring::DeletePointer(GameObject& root, const std::string& path) {
  GameObject* child = root.Find(path);
  // Button listeners are untouched.
  if (auto* click = child ? child->GetComponent<CustomClickEvent>() : nullptr) click->DeleteCallback();
}
