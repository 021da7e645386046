#pragma once
#include "game/ui/LayerBase.h"

// The case-file list pages. Its content is still to be built: the scene shows a placeholder
// panel. Entering it installs the header's back button, which returns to the play screen, header shown.
class ListLayer : public LayerBase {
 public:
  void Initialize() override {
    LayerBase::Initialize();
    SetBackButton("PlayLayer", true);
  }
};
