/*
 * Looks dialogs up by name, shows them and runs the tweens of the two dimming images, the header
 * and the trap panel. The layout loader supplies the scene objects, and Initialize then fills the
 * name dictionary, so GetDialog finds nothing before it. The write-only properties lead into the
 * Move and Set methods here, which is why their error lines name the property. Two images dim
 * independently: OverFade is shared with the trap panel, _dialogFade belongs to Open and
 * HideDialog.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/DialogBase.h"
#include "game/ui/Header.h"
#include "game/ui/PanelCollection.h"
#include "game/ui/Slide.h"

void UIManager::LoadLayoutFields(FieldReader& fields) {
  fields.Objects("_dialogs", _dialogs);
  fields.Object("_header", _header);
  fields.Object("_trapDialog", _trapDialog);
  fields.ComponentRef("_dialogFade", _dialogFade);
  fields.ComponentRef("OverFade", OverFade);
  fields.ComponentRef("KeyText", KeyText);
  fields.Read("HeaderDispTime", HeaderDispTime);
  fields.Read("DialogDispTime", DialogDispTime);
}

DialogBase* UIManager::DialogComponent(GameObject* go, const std::string& className) {
  return PanelCollection::Find<DialogBase>(go, className);
}

bool UIManager::CheckDialogs() const {
  return PanelCollection::Check<DialogBase>(_dialogs, "UIManager", "dialog");
}

void UIManager::Initialize() {
  // These assignments run the setters, so they start slides to the hidden positions instead of
  // storing a flag.
  IsHeader = false;
  PanelCollection::Collect<DialogBase>(_dialogs, "UIManager", "dialog", _dialogsDictionary);
  IsTrapDialog = false;
  // Starts disabled; Open and MoveTrapDialog enable it when they need it.
  if (OverFade) OverFade->SetEnabled(false);
  if (DialogBase* header = DialogComponent(_header, "Header"))
    header->Create();
  else
    Log::Error("UIManager: no Header in the scene");
  if (DialogBase* trap = DialogComponent(_trapDialog, "TrapDialog"))
    trap->Create();
  else
    Log::Error("UIManager: no TrapDialog in the scene");
}

void UIManager::Open(const std::string& name, float overFadeAlpha, float overFadeTime, float dialogFadeAlpha,
                     float dialogFadeTime) {
  DialogBase* dialog = GetDialog(name);
  // An unknown name changes nothing: dimming without a dialog would block the screen.
  if (!dialog) return;
  // Enabled even when the target alpha is 0, as ShowNoAniDialog asks.
  if (OverFade) OverFade->SetEnabled(true);
  if (_dialogFade) {
    _dialogFade->SetEnabled(true);
    // HideDialog ends by deactivating this object, so it has to be activated again before it can
    // show.
    _dialogFade->gameObject()->SetActive(true);
    UiTweens::Fade(*_dialogFade, 0, 0);
  }
  if (OverFade) UiTweens::Fade(*OverFade, overFadeAlpha, overFadeTime);
  // The dialog is prepared before it is shown; MoveTrapDialog keeps the same order.
  dialog->Initialize();
  dialog->Show();
  // The zero-length first step puts the alpha at 0, so the visible fade starts from clear whatever
  // an earlier one left behind.
  if (_dialogFade)
    Tweens::NewSequence(_dialogFade)
        .Append(UiTweens::Fade(*_dialogFade, 0, 0))
        .Append(UiTweens::Fade(*_dialogFade, dialogFadeAlpha, dialogFadeTime));
}

void UIManager::ShowDialog(const std::string& name) { Open(name, 0.8f, 0.3f, 0.8f, 0.5f); }

void UIManager::ShowNoAniDialog(const std::string& name) { Open(name, 0, 0.01f, 0, 0.01f); }

void UIManager::HideDialog(const std::string& name) {
  DialogBase* dialog = GetDialog(name);
  if (!dialog) return;
  dialog->Hide();
  if (!_dialogFade) return;
  // A local copy lets the callback capture just the image and not the manager.
  Image* fade = _dialogFade;
  Tweens::NewSequence(fade)
      .Append(UiTweens::Fade(*fade, 0, 0.5f))
      .AppendCallback([fade] { fade->gameObject()->SetActive(false); });
}

DialogBase* UIManager::GetDialog(const std::string& dialogname) const {
  auto it = _dialogsDictionary.find(dialogname);
  if (it == _dialogsDictionary.end()) {
    Log::Error("UIManager: there is no dialog \"" + dialogname + "\"");
    return nullptr;
  }
  // The name serves twice, as dictionary key and as class name of the component on the object
  // found.
  return DialogComponent(it->second, dialogname);
}

void UIManager::FlickDialog(DialogType type, ModelManager::FlickDirection direction, int num) {
  Log::Info("### UIManager.FlickDialog type " + std::to_string(static_cast<int>(type)) + " direction " +
            std::to_string(static_cast<int>(direction)) + " page " + std::to_string(num));
}

void UIManager::MoveHeader(bool shown) {
  if (!_header) {
    Log::Error("UIManager.IsHeader: no header in the scene");
    return;
  }
  Slide::LocalY(_header->transform(), shown ? HEADER_SHOWN_Y : HEADER_HIDDEN_Y, HeaderDispTime);
}

void UIManager::MoveTrapDialog(bool shown) {
  DialogBase* trap = DialogComponent(_trapDialog, "TrapDialog");
  if (!trap) {
    Log::Error("UIManager.IsTrapDialog: no trap panel in the scene");
    return;
  }
  if (!shown) {
    // Only the panel moves here; OverFade is left as it is, and TrapDialog's close button fades it
    // out itself.
    Slide::LocalY(_trapDialog->transform(), DialogBase::PARKED_Y, DialogDispTime);
    return;
  }
  if (OverFade) {
    OverFade->SetEnabled(true);
    UiTweens::Fade(*OverFade, 0.8f, 0.3f);
  }
  trap->Initialize();
  Slide::LocalY(_trapDialog->transform(), DialogBase::SHOWN_Y, DialogDispTime);
}

void UIManager::SetBackCallback(std::function<void()> callback) {
  // The cast gives null both for a missing component and for one that is not a Header. A new
  // callback replaces the previous one.
  auto* header = dynamic_cast<Header*>(DialogComponent(_header, "Header"));
  if (!header) {
    Log::Error("UIManager.CallbackBtnBack: no header in the scene");
    return;
  }
  header->BackCallback = std::move(callback);
}
