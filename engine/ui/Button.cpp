/*
 * Gates a click twice, by the button's own switch and by the enabled canvas groups from its object
 * up to the root, before running onClick.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->interactable) return false;
  return true;
}

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}
