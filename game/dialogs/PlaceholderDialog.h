#pragma once
#include "game/ui/DialogBase.h"

// Stand-in behaviour of a dialog whose own content is still to be built: its "btn_close"
// closes it by the close convention (slide out, dimming lifted over 0.3 s).
class PlaceholderDialog : public DialogBase {
 public:
  void Create() override {
    DialogBase::Create();
    SetPointerClick("btn_close", [this] { CloseWithDimming(0.3f); });
  }
};
