#pragma once
#include "game/ui/LayerBase.h"

// The case list. Its content is still to be built: the scene shows a placeholder
// panel. Entering it installs the header's back button, which returns to the title, header hidden.
class StageSelectLayer : public LayerBase {
 public:
  void Initialize() override {
    LayerBase::Initialize();
    SetBackButton("TopLayer", false);
  }
};
