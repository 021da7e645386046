#pragma once
#include "game/ui/DialogBase.h"

// The trap pop-up panel with its single close button, driven by UIManager.IsTrapDialog.
// Held by UIManager apart from the named dialogs.
class TrapDialog : public DialogBase {
 public:
  void Create() override;
  void OnPointerClickBtnClose();
};
