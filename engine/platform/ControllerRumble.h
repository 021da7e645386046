#pragma once
#include "engine/platform/Haptics.h"

struct _SDL_GameController;

// The desktop's haptic device: a short, medium-strength rumble of the first connected
// game controller. Opens the controller on the first impact (and again after it was
// unplugged); without one an impact does nothing.
class ControllerRumble : public HapticDevice {
 public:
  ControllerRumble();
  ~ControllerRumble() override;
  void ImpactMedium() override;

  static constexpr unsigned short STRENGTH = 0x7000;  // of 0xFFFF, on both motors
  static constexpr unsigned int DURATION_MS = 40;

 private:
  _SDL_GameController* Controller();
  _SDL_GameController* _controller = nullptr;
  bool _initialized = false;
};
