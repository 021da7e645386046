#pragma once
#include "game/ui/DialogBase.h"

// The casebook's last page, for a player who has solved every case: a closing message and a
// share button. The case list opens it by itself the first time it is entered with every case
// solved (once per player, remembered in the preferences) and again from its ending button.
class EndingDialog : public DialogBase {
 public:
  static constexpr const char* SHOWN_KEY = "EndingShown";
  static constexpr const char* SHARE_TEXT = "ズイケツ探偵事件簿の事件をすべて解決しました！";

  void Create() override;
  // Whether the progress has every case of the content solved.
  static bool AllSolved();
  // Opens the ending when every case is solved and it was never shown; true when it opened.
  static bool OfferOnce();
  static void Open();

 private:
  void OnPointerBtnShare();
  void OnPointerBtnClose();
};
