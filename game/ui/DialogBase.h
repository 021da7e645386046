#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/CustomClickEvent.h"

// Base of every dialog and of the header: a panel that slides to local y 0 to open and
// to -2000 to close, over UIManager.DialogDispTime, and stays active once opened.
// UIManager creates each dialog once (Create) and opens it (Initialize, then Show);
// dialogs close themselves with CloseWithDimming, the close convention of the game.
class DialogBase : public Component {
 public:
  static constexpr float SHOWN_Y = 0;
  static constexpr float PARKED_Y = -2000;

  // Parks the panel (Hide). Runs once, at start-up; overrides call this first.
  virtual void Create();
  // Shows the dialog's object. Runs on every opening before Show; overrides call this
  // first, then refresh their content.
  virtual void Initialize();
  void Show();
  // Slides the panel out; the object stays active.
  void Hide();
  // The close convention: Hide, then fade UIManager.OverFade to 0 over `seconds` and
  // disable it.
  void CloseWithDimming(float seconds);

  // Pointer callbacks (press animation Default) and button clicks on the child at path
  // `name`; a missing child is logged and nothing is registered.
  void SetPointerClick(const std::string& name, std::function<void()> action);
  void SetPointerUp(const std::string& name, std::function<void()> action);
  void SetPointerDown(const std::string& name, std::function<void()> action);
  void SetButtonOnClickEvent(const std::string& name, std::function<void()> action);
  // Removes every callback of the child's CustomClickEvent, so a new one can be registered.
  void DeletePointerClick(const std::string& name);

  // Whether the last slide asked for was Show (the panel may still be on its way), and
  // the order of openings, for the automation state.
  bool isOpen() const { return _open; }
  long openedAt() const { return _openedAt; }

 private:
  void Pointer(const std::string& name, CustomClickEvent::CallbackType type, std::function<void()> action,
               const char* helper);

  bool _open = false;
  long _openedAt = 0;
};
