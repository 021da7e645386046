/*
 * Gives dialogs their opening, closing and control wiring. A dialog is shown or hidden by sliding
 * between SHOWN_Y and PARKED_Y; hiding does not deactivate its object. Create parks it, Initialize
 * activates it and Show brings it in. The SetPointer helpers share one function that logs a
 * missing control.
 */
#include "game/ui/DialogBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/ControlWiring.h"
#include "game/ui/Slide.h"
#include "game/ui/UIManager.h"

namespace {
float DispTime() {
  auto* ui = UIManager::Instance();
  // Without a UIManager the slide time is 0.
  return ui ? ui->DialogDispTime : 0;
}
long g_openings = 0;
}  // namespace

void DialogBase::Create() { Hide(); }

void DialogBase::Initialize() { gameObject()->SetActive(true); }

void DialogBase::Show() {
  _open = true;
  // The counter is shared by all dialogs, so a higher number means opened later: A gets 1, B gets
  // 2, and A opened again gets 3.
  _openedAt = ++g_openings;
  Slide::LocalY(transform(), SHOWN_Y, DispTime());
}

void DialogBase::Hide() {
  // The flag drops at once, while the slide may still be running.
  _open = false;
  Slide::LocalY(transform(), PARKED_Y, DispTime());
}

void DialogBase::CloseWithDimming(float seconds) {
  Hide();
  auto* ui = UIManager::Instance();
  Image* fade = ui ? ui->OverFade : nullptr;
  // Without a fade image the dialog still closes; only the dimming step is skipped.
  if (!fade) return;
  // The image is disabled after the fade, since disabling it first would cut the fade short.
  Tweens::NewSequence(fade)
      .Append(UiTweens::Fade(*fade, 0, seconds))
      .AppendCallback([fade] { fade->SetEnabled(false); });
}

// The helper name serves only the log line, so the error names the function the dialog called.
void DialogBase::Pointer(const std::string& name, CustomClickEvent::CallbackType type, std::function<void()> action,
                         const char* helper) {
  if (!ControlWiring::Pointer(*gameObject(), name, type, std::move(action)))
    Log::Error(gameObject()->name() + "." + helper + ": no control at " + name);
}

void DialogBase::SetPointerClick(const std::string& name, std::function<void()> action) {
  Pointer(name, CustomClickEvent::CallbackType::PointerClick, std::move(action), "SetPointerClick");
}

void DialogBase::SetPointerUp(const std::string& name, std::function<void()> action) {
  Pointer(name, CustomClickEvent::CallbackType::PointerUp, std::move(action), "SetPointerUp");
}

void DialogBase::SetPointerDown(const std::string& name, std::function<void()> action) {
  Pointer(name, CustomClickEvent::CallbackType::PointerDown, std::move(action), "SetPointerDown");
}

void DialogBase::SetButtonOnClickEvent(const std::string& name, std::function<void()> action) {
  if (!ControlWiring::ButtonClick(*gameObject(), name, std::move(action)))
    Log::Error(gameObject()->name() + ".SetButtonOnClickEvent: no button at " + name);
}

void DialogBase::DeletePointerClick(const std::string& name) { ControlWiring::DeletePointer(*gameObject(), name); }
