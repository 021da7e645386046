#pragma once
#include "game/ui/LayerBase.h"

// The case play screen. Its content is still to be built: the scene shows a placeholder
// panel. Entering it installs the header's back button, which returns to the case list, header shown.
class PlayLayer : public LayerBase {
 public:
  void Initialize() override {
    LayerBase::Initialize();
    SetBackButton("StageSelectLayer", true);
  }
};
