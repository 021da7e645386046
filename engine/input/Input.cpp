/*
 * Pointer events write one shared record between frames, and the getters read it without changing
 * it. EndFrame must run after the game has polled: it clears the down and up flags, restarts the
 * delta and steps the phase on. A released touch stays countable until an EndFrame has seen it as
 * Ended or Canceled.
 */
#include "engine/input/Input.h"

namespace {
struct PointerState {
  Vector2 position;
  Vector2 frameStart;  // position at the start of this frame, for touch deltas
  bool held = false;
  bool downThisFrame = false;
  bool upThisFrame = false;
  bool touchActive = false;
  bool endPending = false;  // pressed and released in one frame: ended is reported next frame
  bool canceled = false;
  TouchPhase phase = TouchPhase::Began;
};
PointerState g;
}  // namespace

Vector3 Input::mousePosition() { return {g.position.x, g.position.y, 0}; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g.downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g.upThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && g.held; }
int Input::touchCount() { return g.touchActive ? 1 : 0; }

Touch Input::GetTouch(int index) {
  Touch t;
  if (index != 0 || !g.touchActive) return t;
  t.position = g.position;
  // Measured from the frame's start, not the last event: moves from 10 to 14 to 17 in one frame
  // give 7.
  t.deltaPosition = g.position - g.frameStart;
  t.phase = g.phase;
  return t;
}

void Input::PointerDown(Vector2 p) {
  g.position = p;
  g.frameStart = p;
  g.held = true;
  g.downThisFrame = true;
  g.touchActive = true;
  g.canceled = false;
  g.endPending = false;
  g.phase = TouchPhase::Began;
}

void Input::PointerMove(Vector2 p) {
  g.position = p;
  // Began survives moves in its first frame, so a poller still sees the touch start.
  if (g.held && g.phase != TouchPhase::Began) g.phase = TouchPhase::Moved;
}

void Input::PointerUp(Vector2 p) {
  g.position = p;
  if (!g.held) return;
  g.held = false;
  g.upThisFrame = true;
  if (g.phase == TouchPhase::Began && g.downThisFrame)
    g.endPending = true;
  else
    g.phase = TouchPhase::Ended;
}

void Input::CancelPointer() {
  // A tap already released but not yet reported as ended can still be cancelled.
  if (!g.held && !g.endPending) return;
  g.held = false;
  g.endPending = false;
  g.touchActive = true;
  g.canceled = true;
  g.phase = TouchPhase::Canceled;
}

void Input::EndFrame() {
  g.downThisFrame = false;
  g.upThisFrame = false;
  g.frameStart = g.position;
  if (g.endPending) {
    g.endPending = false;
    g.phase = TouchPhase::Ended;
    // Returning here keeps the touch active for the frame that reports Ended; the next EndFrame
    // drops it.
    return;
  }
  if (g.phase == TouchPhase::Ended || g.phase == TouchPhase::Canceled) {
    g.touchActive = false;
    return;
  }
  if (g.held) g.phase = TouchPhase::Stationary;  // Moved again only if the next frame moves
}

void Input::Reset() { g = PointerState{}; }
