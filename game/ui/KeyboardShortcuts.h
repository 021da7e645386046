#pragma once
#include <string>

#include "engine/input/KeyResponder.h"
#include "engine/scene/Component.h"

class GameObject;

// The desktop's keys over the phone's screens: Escape is the phone's back key (the top
// dialog's close, else the screen's back control, and on the title a yes/no question whether
// to quit), Enter and Space press the main button of what is on top (スタート, 次へ, OK, はい).
// Keys press the same controls a tap would, so a close that is dead for a tap is dead for
// the key too. The scene build adds one; the UI system asks it at every key.
class KeyboardShortcuts : public Component, public KeyResponder {
 public:
  GameObject* ControlForKey(const KeyPress& press) override;

  // The question the title asks on Escape.
  static constexpr const char* QUIT_MESSAGE = "ゲームを終了しますか？";

 private:
  // The control Escape (back) or Enter (main) presses on the surface on top; null for none.
  GameObject* Control(bool back);
  GameObject* ScreenControl(bool back);
  void AskToQuit();
};
