#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

// The polled pointer state for this frame. Mouse and touch feed one pointer: it reads as
// mouse button 0 and as touch 0 (phases synthesised: stationary when still, a press and
// release inside one frame reports began now and ended next frame, cancelled when focus
// is lost). Written by the UI system from SDL events or automation; cleared at the end
// of each frame. Positions are screen pixels, y up from the bottom-left.
class Input {
 public:
  static Vector3 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static int touchCount();
  static Touch GetTouch(int index);

  // Feeding (UI system, automation, tests).
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp(Vector2 screen);
  static void CancelPointer();  // focus lost or going to the background
  static void EndFrame();
  static void Reset();
};
