#pragma once
#include "game/ui/DialogBase.h"

// The notice that the stage content could not be loaded, opened without dimming by
// GameManager's readiness loop. Closing it downloads again and restarts the checks.
class OffLineDialog : public DialogBase {
 public:
  void Create() override;
  void OnPointerClickBtnClose();
};
