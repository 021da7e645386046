#pragma once
#include <functional>

#include "game/ui/DialogBase.h"

// Base of the dialogs that pause the play screen while they are open (the case-file
// dialogs, the word confirmation): their close gives input back to the play screen
// 0.5 s after the button, while the panel slides out and the dimming lifts over 0.3 s.
class PausingDialog : public DialogBase {
 public:
  // GameManager.isPlaying <- true; run by name 0.5 s after a close.
  void SetIsPlaying();

 protected:
  // Schedules SetIsPlaying, hides the panel, fades UIManager.OverFade to 0 over 0.3 s,
  // then disables it and runs `afterFade` (when given).
  void CloseAndResume(std::function<void()> afterFade = nullptr);
};
