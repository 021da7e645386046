#pragma once
#include <functional>

#include "game/ui/DialogBase.h"

// The header bar at the top of some screens: back, case-file list, special, settings
// and the key button. UIManager owns it and slides it in and out (IsHeader); screens
// install what the back button does (UIManager.CallbackBtnBack).
class Header : public DialogBase {
 public:
  void Create() override;

  std::function<void()> BackCallback;  // run by "btn_back"; nothing while none is installed

 private:
  void OnClickList();
  void OnClickBack();
  void OnClickConfig();
  void OnClickKey();
};
