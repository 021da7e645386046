#pragma once

class GameObject;

// A key the player pressed: the SDL key code (SDLK_ESCAPE, SDLK_RETURN, …) and whether Alt
// was held. Key repeats are not presses.
struct KeyPress {
  int key = 0;
  bool alt = false;
};

// The game's side of the keyboard: the scene's one component that also derives from this
// tells the UI system which control a key presses. The UI system then presses it as a tap at
// its centre would, through the event system, and only when that control is what a tap there
// hits; a key that presses nothing may act by itself (and answer null).
class KeyResponder {
 public:
  virtual ~KeyResponder() = default;
  virtual GameObject* ControlForKey(const KeyPress& press) = 0;
};
