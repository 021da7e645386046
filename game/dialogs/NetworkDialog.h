#pragma once
#include "game/ui/DialogBase.h"

// The no-connection notice, opened without dimming by GameManager when a screen finds
// the device offline. Closing it asks for a new check, so it returns while offline.
class NetworkDialog : public DialogBase {
 public:
  void Create() override;
  void OnPointerClickBtnClose();
};
