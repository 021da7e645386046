/*
 * Dispatches pointer events to the registered actions and animates the object's scale. Press and
 * release go through PressOrRelease, which animates even with no action registered; enter, click
 * and exit go through RunRegistered, which does nothing without one. All animation is relative to
 * the scale recorded in Awake.
 */
#include "game/ui/CustomClickEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

// Recorded once, so repeated presses do not shrink the object further and further.
void CustomClickEvent::Awake() { _originalScale = transform().localScale; }

bool CustomClickEvent::RegisterCallback(CallbackType type, std::function<void()> callback, Animation animation) {
  // The first registration wins; to replace an action, call DeleteCallback first, which also drops
  // the other kinds.
  if (_clickActionCallback.count(type)) {
    Log::Error("CustomClickEvent: " + (gameObject() ? gameObject()->Path() : std::string("?")) +
               " already has a callback of kind " + std::to_string(static_cast<int>(type)) + "; the new one is refused");
    return false;
  }
  _clickActionCallback[type] = {std::move(callback), animation};
  return true;
}

void CustomClickEvent::DeleteCallback() { _clickActionCallback.clear(); }

void CustomClickEvent::PressOrRelease(CallbackType type, Animation fallback) {
  auto it = _clickActionCallback.find(type);
  if (it != _clickActionCallback.end()) {
    auto entry = it->second;  // the action may delete registrations
    if (entry.first) entry.first();
    // A specific animation replaces the fallback, and None suppresses it, since ClickAnimation
    // does nothing for None.
    if (entry.second != Animation::Default) {
      ClickAnimation(entry.second);
      return;
    }
  }
  ClickAnimation(fallback);
}

void CustomClickEvent::RunRegistered(CallbackType type) {
  auto it = _clickActionCallback.find(type);
  if (it == _clickActionCallback.end()) return;
  // Copied for the same reason as in PressOrRelease: the action may clear the map while it runs.
  auto entry = it->second;
  if (entry.first) entry.first();
  ClickAnimation(entry.second);
}

void CustomClickEvent::OnPointerDown(PointerEventData&) { PressOrRelease(CallbackType::PointerDown, Animation::Shrink); }
void CustomClickEvent::OnPointerUp(PointerEventData&) { PressOrRelease(CallbackType::PointerUp, Animation::Original); }
void CustomClickEvent::OnPointerEnter(PointerEventData&) { RunRegistered(CallbackType::PointerEnter); }
void CustomClickEvent::OnPointerClick(PointerEventData&) { RunRegistered(CallbackType::PointerClick); }
void CustomClickEvent::OnPointerExit(PointerEventData&) { RunRegistered(CallbackType::PointerExit); }

void CustomClickEvent::ClickAnimation(Animation animation) {
  switch (animation) {
    case Animation::Shrink:
      // The step is absolute, not a percentage: scale 1 goes to 0.9, and scale 2 to 1.9.
      Tweens::Scale(transform(), {_originalScale.x - 0.1f, _originalScale.y - 0.1f, _originalScale.z}, ANIMATION_TIME);
      break;
    case Animation::Original: Tweens::Scale(transform(), _originalScale, ANIMATION_TIME); break;
    case Animation::None:
    case Animation::Default: break;
  }
}

