#pragma once
#include <memory>

// What a device does for one haptic impact. A phone port implements it with the
// platform's medium impact feedback; the desktop rumbles a game controller.
class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void ImpactMedium() = 0;
};

// The haptic feedback service the play screen calls. Every call is counted (the
// automation state reports the count), then handed to the installed device; with no
// device installed (automation, tests) a call is only counted.
class Haptics {
 public:
  static void ImpactMedium();
  static void SetDevice(std::unique_ptr<HapticDevice> device);
  // Impacts asked for since the start of the run.
  static int callCount();
  static void ResetCount();
};
