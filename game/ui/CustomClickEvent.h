#pragma once
#include <functional>
#include <map>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// The pointer component behind every control of the game: receives the event system's
// pointer events for its object, runs the action registered for each kind (at most one
// per kind) and plays a short press animation (shrink by 0.1 on press, back on release).
// Layers and dialogs register through their SetPointer* helpers, always with Default.
class CustomClickEvent : public Component,
                         public IPointerEnterHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerExitHandler {
 public:
  enum class CallbackType { PointerEnter = 0, PointerDown = 1, PointerUp = 2, PointerClick = 3, PointerExit = 4 };
  enum class Animation { Shrink = 0, Original = 1, None = 2, Default = 3 };
  static constexpr float ANIMATION_TIME = 0.1f;

  // Refused with an error line (returns false) when `type` is already registered.
  bool RegisterCallback(CallbackType type, std::function<void()> callback, Animation animation);
  // Removes every registration, of all kinds.
  void DeleteCallback();
  bool HasCallback(CallbackType type) const { return _clickActionCallback.count(type) != 0; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void ClickAnimation(Animation animation);

 private:
  // Down and up: the registered action, then its animation unless Default, else `fallback`.
  void PressOrRelease(CallbackType type, Animation fallback);
  // Enter, click and exit: the registered action and its animation, nothing otherwise.
  void RunRegistered(CallbackType type);

  std::map<CallbackType, std::pair<std::function<void()>, Animation>> _clickActionCallback;
  Vector3 _originalScale{1, 1, 1};
};
