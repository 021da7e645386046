#pragma once
#include "PointerHandlers.h"
#include "UiEvent.h"
#include "scene/Component.h"

// The standard button: runs onClick when pressed and released on it, unless it (or a
// canvas group above it) is not interactable.
class Button : public Component, public IPointerClickHandler {
 public:
  UiEvent onClick;
  bool interactable = true;

  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& e) override;
};
