#pragma once
#include <string>

// How a sandbox ad of one format behaves: whether a load fills, how long it takes
// (seconds of game time), and whether showing it fails.
struct SandboxBehaviour {
  bool fill = true;
  float latency = 0.5f;
  bool failDisplay = false;
};

// The sandbox SDKs' behaviour per format ("banner", "interstitial", "rewarded",
// "rectangle", "network2"), read at each load and show, so a change applies to the next
// one. Set by the automation driver and the tests.
class SandboxSettings {
 public:
  static bool IsFormat(const std::string& format);
  static SandboxBehaviour For(const std::string& format);
  static void Set(const std::string& format, const SandboxBehaviour& behaviour);
  // Every format back to filling after 0.5 s and showing.
  static void Reset();
  // Seconds a rewarded video plays before the reward.
  static inline float rewardedSeconds = 5.0f;
};
