#pragma once
#include "game/dialogs/PausingDialog.h"

class Image;

// The case's before picture, opened from the play screen's before-picture button so the
// player can compare the scene before and after the incident.
class PoraDialog : public PausingDialog {
 public:
  void Create() override;
  void Initialize() override;
  void OnPointerClickBtnClose();
  // Puts the case's before picture on the child "summary".
  void SetStageImage();

 private:
  Image* _stageImage = nullptr;
};
