#pragma once
#include "game/ui/CustomClickEvent.h"

// A control that only needs the press animation: when first enabled it registers an
// empty action with Default for every kind, so it shrinks on press, returns on release
// and refuses any further registration.
class KZ_Button : public CustomClickEvent {
 protected:
  void Start() override;
};
