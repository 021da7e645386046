/*
 * Counts impact requests and passes them to the installed device, both held in one function-local
 * static.
 */
#include "engine/platform/Haptics.h"

namespace {
struct HapticsState {
  std::unique_ptr<HapticDevice> device;
  int calls = 0;
};
HapticsState& State() {
  static HapticsState state;
  return state;
}
}  // namespace

void Haptics::ImpactMedium() {
  HapticsState& s = State();
  ++s.calls;
  if (s.device) s.device->ImpactMedium();
}

// Destroys the previous device; passing null goes back to counting only.
void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) { State().device = std::move(device); }

int Haptics::callCount() { return State().calls; }

void Haptics::ResetCount() { State().calls = 0; }
