#pragma once
#include <functional>
#include <string>

#include "game/ui/CustomClickEvent.h"

class GameObject;

// Hooks actions to the controls below a screen or a dialog, found by child path
// ("btn_close", "ScrollView/Viewport/Content/item/Button"). Shared by LayerBase and
// DialogBase, whose SetPointer* helpers are thin forwards with their own log lines.
class ControlWiring {
 public:
  // Registers `action` for `type` with the press animation Default on the child's
  // CustomClickEvent, adding one when the child has none. False when there is no child
  // at `path` (nothing registered; the caller logs).
  static bool Pointer(GameObject& root, const std::string& path, CustomClickEvent::CallbackType type,
                      std::function<void()> action);
  // Adds `action` to the click event of the child's standard Button. False when the
  // child or its Button is missing.
  static bool ButtonClick(GameObject& root, const std::string& path, std::function<void()> action);
  // Removes every registration of the child's CustomClickEvent, if it has one.
  static void DeletePointer(GameObject& root, const std::string& path);
};
