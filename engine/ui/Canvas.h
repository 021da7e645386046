#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A root canvas: the object whose rectangle is the whole reference canvas, drawn as a
// screen overlay. The UI system tells it the window size; it maps between window pixels
// and its own local space (origin at its pivot, y up) with the letterbox of its scaler.
// Several root canvases draw in sortingOrder, then tree order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // Sets the window size in pixels and sizes the rectangle to the reference canvas.
  void SetScreenSize(Vector2 windowPixels);
  Vector2 screenSize() const { return _screen; }
  float scaleFactor() const { return _scale; }
  Vector2 referenceSize() const;
  // The canvas area in window pixels (x, y from the top-left, y down).
  Rect viewportPixels() const;

  // Window pixels with y up from the bottom (the engine's screen space) <-> canvas local.
  Vector2 ScreenToCanvas(Vector2 screenYUp) const;
  Vector2 CanvasToScreen(Vector2 canvasLocal) const;
  // Canvas local <-> reference coordinates with the origin at the top-left, y down.
  Vector2 CanvasToReference(Vector2 canvasLocal) const;
  Vector2 ReferenceToCanvas(Vector2 reference) const;

  // The root canvas above an object (the topmost object carrying a Canvas); null if none.
  static Canvas* RootOf(const GameObject* go);

 protected:
  void Awake() override;

 private:
  Vector2 _screen{750, 1334};
  float _scale = 1;
};
