#pragma once
#include "game/core/GameManager.h"
#include "game/ui/DialogBase.h"

// Stand-in behaviour of a dialog whose own content is still to be built: its "btn_close"
// closes it by the close convention (slide out, dimming lifted over 0.3 s) and gives
// input back to the play screen 0.5 s later, as every dialog opened over it does.
class PlaceholderDialog : public DialogBase {
 public:
  void Create() override {
    DialogBase::Create();
    SetPointerClick("btn_close", [this] {
      Invoke("SetIsPlaying", 0.5f, [] {
        if (auto* gm = GameManager::Instance()) gm->isPlaying = true;
      });
      CloseWithDimming(0.3f);
    });
  }
};
