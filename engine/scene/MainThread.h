#pragma once
#include <functional>
#include <memory>

// The one way a call made on another thread reaches the game's main thread. Any thread
// may post; the calls run on the main thread once a frame, right after the frame's
// delayed calls and before its pointer events, in the order they were posted. A
// call whose owner (`alive`) has gone by then is dropped, so an SDK torn down between
// the post and the frame is never reached.
//
// Ad SDKs notify from threads of their own: every ad SDK, the sandboxes included, hands
// each notification to Post, so the game's handlers always run on the main thread at
// that point and never in the middle of another routine. A notification a sandbox sends
// from a delayed call (a load that lands) reaches the game in the same frame, before
// anything is drawn; one sent from a frame step (a tap, the rewarded countdown) in the
// next frame.
class MainThread {
 public:
  static void Post(std::weak_ptr<void> alive, std::function<void()> call);
  // Runs what was posted before this call; calls posted meanwhile wait for the next one.
  // Main thread only: Scene::Frame calls it.
  static void RunPending();
  // Forgets every waiting call (a new scene in the same process).
  static void Clear();
};
