#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What one ad view reports about itself: its format ("banner", "interstitial", "rewarded",
// "rectangle", "network2", or a format an ad of the game's own adds), the slot it serves
// (its ad unit or location id), and where it stands on the reference canvas.
struct AdViewInfo {
  std::string format;
  std::string slot;
  bool loaded = false;
  bool visible = false;
  Rect rect;  // top-left corner, y down, reference units
};

// An ad view that takes part in the registry: it adds itself when made and removes
// itself when gone.
class AdView {
 public:
  virtual ~AdView() = default;
  virtual AdViewInfo Describe() const = 0;
};

// One notification an ad SDK sent to the game.
struct AdNotification {
  std::string format;
  std::string slot;
  std::string event;   // e.g. "loaded", "loadFailed", "ADGReceiveAd"
  std::string detail;  // error code or message, when there is one
};

// The list of live ad views and the notifications sent since they were last taken, for
// the automation state and the tests. Every SDK, sandbox or not, and any ad view of the
// game's own adds itself here.
class AdRegistry {
 public:
  static void Add(const AdView* view);
  static void Remove(const AdView* view);
  static std::vector<AdViewInfo> Views();

  static void Notify(AdNotification notification);
  // Notifications since the last call, oldest first.
  static std::vector<AdNotification> TakeNotifications();
  // Forgets the notifications (a new run in the same process).
  static void Reset();
};
