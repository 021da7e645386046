#pragma once
#include "game/dialogs/PausingDialog.h"

// The confirmation that opens once every answer slot of the word panel is filled: OK
// checks the word and leads to the cleared or missed screen, close gives the last
// slot's string back to its tile.
class MojiSelectionDialog : public PausingDialog {
 public:
  void Create() override;
  void Initialize() override;
  void OnPointerClickBtnOk();
  void OnPointerClickBtnClose();
};
