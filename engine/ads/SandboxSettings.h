#pragma once
#include <string>

// How a sandbox ad of one format behaves: whether a load fills, how long it takes
// (seconds of game time), and whether showing it fails. `refresh` is the banner's and
// the rectangle views' own reload interval (seconds the app spends in the foreground
// after a load ends; 0 turns it off), as mediation SDKs refresh these formats on their
// own at the interval the ad unit is set to; the other formats ignore it.
struct SandboxBehaviour {
  static constexpr float DEFAULT_REFRESH = 60;
  bool fill = true;
  float latency = 0.5f;
  bool failDisplay = false;
  float refresh = DEFAULT_REFRESH;
};

// The sandbox SDKs' behaviour per format ("banner", "interstitial", "rewarded",
// "rectangle", "network2"), read at each load and show, so a change applies to the next
// one. Set by the automation driver and the tests.
class SandboxSettings {
 public:
  static bool IsFormat(const std::string& format);
  // The formats that refresh on their own: "banner" and "rectangle".
  static bool Refreshes(const std::string& format);
  static SandboxBehaviour For(const std::string& format);
  static void Set(const std::string& format, const SandboxBehaviour& behaviour);
  // Every format back to filling after 0.5 s, showing, and refreshing every 60 s.
  static void Reset();
  // Seconds a rewarded video plays before the reward.
  static inline float rewardedSeconds = 5.0f;
};
