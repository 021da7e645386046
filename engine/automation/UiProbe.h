#pragma once
#include <string>

#include "engine/core/Math.h"

class GameObject;
class PointerInput;

// The automation's eyes and finger on the UI: finds objects by path and reports where
// they are drawn, and presses at them through the scene's pointer input as a player
// would. Reference coordinates: the 750x1334 canvas with the origin at its top-left,
// y down (the same pixels as a screenshot taken at 750x1334). The app's UiSystem owns
// one per scene; the automation commands and the tests call it.
class UiProbe {
 public:
  struct ObjectInfo {
    bool exists = false;
    bool activeInHierarchy = false;
    Rect reference;      // x, y of the top-left corner, y down, reference units
    Rect windowPixels;   // x, y of the top-left corner, y down, window pixels
    std::string text;    // of a Text on the object
    std::string picture; // resource path of an Image's sprite, or a RawImage texture's name
    float alpha = 1;     // the element's colour alpha times the canvas groups above
  };

  explicit UiProbe(PointerInput& input) : _input(input) {}

  // Pointer steps in reference coordinates; dispatched at the next frame's pointer-event
  // step, in order.
  void PointerDown(Vector2 reference);
  void PointerMove(Vector2 reference);
  void PointerUp(Vector2 reference);
  // Presses and releases at the centre of the object at `path`; returns whether the
  // element hit there is that object or one below it (false when missing or hidden).
  bool TapObject(const std::string& path);
  // Whether a press at the centre of the object at `path` would reach it (the element hit
  // there is that object or one below it); nothing is pressed. `hit` gets the element hit.
  bool Reaches(const std::string& path, GameObject** hit = nullptr) const;
  ObjectInfo Find(const std::string& path) const;
  // A child path from the scene root, or else a bare name looked up anywhere.
  GameObject* Resolve(const std::string& path) const;

 private:
  PointerInput& _input;
};
