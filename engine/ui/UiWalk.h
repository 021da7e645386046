#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiNode.h"

class Canvas;
class GameObject;

// Visits the active objects under a root canvas in drawing order (parents before
// children, siblings in order), carrying position, scale, canvas-group alpha and mask
// clips down the tree. The renderer, the raycaster and the automation lookup share it.
class UiWalk {
 public:
  // `visit` returns false to skip the object's children.
  static void Walk(Canvas& canvas, const std::function<bool(const UiNode&)>& visit);
  // The node of one object under its root canvas (nothing when inactive or not under a canvas).
  static bool NodeOf(const GameObject* go, UiNode& out);
  // Every root canvas of the scene tree under `root`, in drawing order.
  static std::vector<Canvas*> RootCanvases(GameObject& root);
};
