#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

// The standard button: runs onClick when pressed and released on it, unless it (or a
// canvas group above it) is not interactable.
class Button : public Component, public IPointerClickHandler {
 public:
  UiEvent onClick;
  bool interactable = true;

  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& e) override;
};
