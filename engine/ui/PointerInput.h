#pragma once
#include <memory>

#include "engine/core/Math.h"

class EventSystem;
class GameObject;
class Scene;

// The pointer side of one scene's UI: owns the scene's event system, feeds it and Input
// with screen points (pixels, y up), keeps every root canvas sized to the screen and
// converts between screen points and the 750x1334 reference canvas (origin top-left, y
// down). Made by the app's UiSystem for its scene; the event pump and the automation
// probe call it.
class PointerInput {
 public:
  PointerInput(Scene& scene, int screenWidth, int screenHeight);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // The pointer-event step of a frame: canvases sized, queued input dispatched.
  void Process();
  // Canvases take the new size at the next Process (or UpdateCanvases).
  void SetScreenSize(int width, int height);
  int screenWidth() const { return _width; }
  int screenHeight() const { return _height; }

  void Down(Vector2 screen);
  void Move(Vector2 screen);
  void Up(Vector2 screen);
  void Scroll(Vector2 screen, Vector2 wheel);
  // The finger left (focus lost, minimised, background): no click comes of the press.
  void Cancel();
  // The centre of the object's drawn rectangle in screen pixels (y up); false when it is
  // not drawn (missing, inactive or outside every canvas).
  bool CentreOf(const GameObject* go, Vector2& screen) const;
  // Presses and releases at the centre of `control` when a tap there would hit it (or one
  // of its children); otherwise queues nothing. Returns whether it pressed.
  bool Press(GameObject* control);
  // Whether the element a tap at `screen` hits is `target` or lies below it.
  bool Hits(Vector2 screen, const GameObject* target) const;

  void UpdateCanvases() const;
  Vector2 ReferenceToScreen(Vector2 reference) const;
  Vector2 ScreenToReference(Vector2 screen) const;

  Scene& scene() const { return _scene; }
  EventSystem& events() const { return *_events; }

 private:
  Scene& _scene;
  std::unique_ptr<EventSystem> _events;
  int _width;
  int _height;
};
