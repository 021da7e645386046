#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

class GameObject;
class Scene;

// Turns the one pointer's raw presses, moves and releases into UI events: down, up,
// click, enter, exit, drag and scroll, sent to the topmost drawn, active, enabled element
// that accepts rays under the pointer. Raw input is queued as it arrives and dispatched
// at the scene's pointer-event stage, in order. The UI system owns one per scene.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  explicit EventSystem(Scene& scene);

  // Queue raw pointer input (screen pixels, y up).
  void QueueDown(Vector2 screen);
  void QueueMove(Vector2 screen);
  void QueueUp(Vector2 screen);
  void QueueScroll(Vector2 screen, Vector2 wheel);
  void QueueCancel();
  // Dispatches everything queued (the pointer-event stage calls it).
  void Process();

  // The element a press at this point would hit (null when none).
  GameObject* Raycast(Vector2 screen) const;
  GameObject* pressed() const { return _data.pointerPress; }
  GameObject* hovered() const { return _data.hovered; }

 private:
  // The nearest ancestor-or-self with an active, enabled handler of type H.
  template <class H>
  static GameObject* FindHandler(GameObject* go);
  // Runs f on every active, enabled handler of type H on the object itself.
  template <class H, class F>
  static void Execute(GameObject* go, F&& f);

  enum class Kind { Down, Move, Up, Scroll, Cancel };
  struct Raw {
    Kind kind;
    Vector2 position;
    Vector2 wheel;
  };
  void OnDown(Vector2 p);
  void OnMove(Vector2 p);
  void OnUp(Vector2 p);
  void OnScroll(Vector2 p, Vector2 wheel);
  void OnCancel();
  void UpdateHover(GameObject* target);
  // Objects destroyed since the last event no longer receive anything.
  void ForgetDestroyed();
  void Remember();

  Scene& _scene;
  std::vector<Raw> _queue;
  PointerEventData _data;
  bool _down = false;
  std::weak_ptr<void> _pressLife, _clickLife, _dragLife, _hoverLife;
};
