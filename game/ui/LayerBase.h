#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Canvas;
class RectTransform;

// Base of every full screen (layer). LayerManager creates each layer once at start-up
// (Create), may prepare one without showing it (PreInitialize) and enters one with
// Initialize, which shows it. Subclasses wire their controls in Create through the
// SetPointer* helpers, by child path below the layer object.
class LayerBase : public Component {
 public:
  // Takes the canvas of the layer's grandparent (layers sit in a container under the
  // canvas) unless the scene set one. Overrides that need _canvas call this first.
  virtual void Create();
  // Shows the layer, refreshes the header items and clears the flick handlers of the
  // previous screen. Runs on every entry; overrides call this first, then refresh.
  virtual void Initialize();
  virtual void PreInitialize() {}

  // Removes both flick handlers, so only the handlers the entered layer adds stay.
  void InitializeGestures();
  // Sizes `rect` to the canvas.
  void FitImageToScreen(RectTransform& rect);
  // Scales `rect` to the canvas width, keeping its aspect.
  void FitImageToScreenWidth(RectTransform& rect);

  // Click with the press animation on the child at `name`; a missing child logs
  // "対象のUIが見つかりません.:<name>" and registers nothing.
  void SetPointerClick(const std::string& name, std::function<void()> action);
  void SetPointerUp(const std::string& name, std::function<void()> action);
  void SetPointerDown(const std::string& name, std::function<void()> action);
  void SetButtonOnClickEvent(const std::string& name, std::function<void()> action);
  // Makes the header's back button change to `layer`, the header shown or hidden there.
  static void SetBackButton(const std::string& layer, bool dispLayer);

  Canvas* _canvas = nullptr;
};
