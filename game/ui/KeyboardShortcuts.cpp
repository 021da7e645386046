#include "game/ui/KeyboardShortcuts.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/platform/SystemDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/DialogBase.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

namespace {
// The first of `paths` below `root` that is shown.
GameObject* FirstShown(GameObject* root, std::initializer_list<const char*> paths) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  for (const char* path : paths)
    if (GameObject* go = root->Find(path); go && go->activeInHierarchy()) return go;
  return nullptr;
}

// A dialog's close and main buttons by the names the dialogs give them.
GameObject* DialogControl(GameObject* dialog, bool back) {
  // A trap pop-up inside the dialog lies over its buttons.
  if (GameObject* trap = FirstShown(dialog, {"Trap"})) return back ? FirstShown(trap, {"btn_close"}) : nullptr;
  if (back) return FirstShown(dialog, {"btn_close", "summary/btn_close"});
  return FirstShown(dialog, {"btn_ok", "summary/btn_ok", "btn_yes", "btn_next", "btn_retry"});
}
}  // namespace

GameObject* KeyboardShortcuts::ControlForKey(const KeyPress& press) {
  switch (press.key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Control(true);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return Control(false);
    default: return nullptr;
  }
}

GameObject* KeyboardShortcuts::Control(bool back) {
  Scene* s = scene();
  if (!s) return nullptr;
  GameObject& root = s->root();
  // Top first: the system dialog, the full-screen ads, then the game's own surfaces.
  if (SystemDialog* system = SystemDialog::Get(); system && system->Shown())
    return root.Find(back ? "SystemDialog/panel/card/btn_no" : "SystemDialog/panel/card/btn_yes");
  for (const char* ad : {"AdManager/AdCanvas/AdImage", "AdCanvas/Rewarded", "AdCanvas/Interstitial"})
    if (GameObject* go = FirstShown(root.Find(ad), {"btn_close"})) return back ? go : nullptr;
  auto* ui = UIManager::InstanceOrNull();
  if (ui && ui->trapDialog())
    if (auto* trap = UIManager::DialogComponent(ui->trapDialog(), "TrapDialog"); trap && trap->isOpen())
      return back ? FirstShown(ui->trapDialog(), {"btn_close"}) : nullptr;
  if (ui) {
    DialogBase* top = nullptr;
    GameObject* topObject = nullptr;
    for (const auto& [name, go] : ui->dialogs()) {
      DialogBase* d = UIManager::DialogComponent(go, name);
      if (d && d->isOpen() && (!top || d->openedAt() > top->openedAt())) {
        top = d;
        topObject = go;
      }
    }
    if (top) return DialogControl(topObject, back);
  }
  return ScreenControl(back);
}

GameObject* KeyboardShortcuts::ScreenControl(bool back) {
  auto* layers = LayerManager::InstanceOrNull();
  LayerBase* layer = layers ? layers->GetLayer(layers->LayerNanme) : nullptr;
  GameObject* screen = layer ? layer->gameObject() : nullptr;
  if (!screen) return nullptr;
  const std::string& name = layers->LayerNanme;
  // A pop-up inside the screen (the result screens' trap, the play screen's word
  // confirmation and its how-to page) comes before the screen's own buttons.
  if (GameObject* trap = FirstShown(screen, {"Trap"})) return back ? FirstShown(trap, {"btn_close"}) : nullptr;
  if (GameObject* confirm = FirstShown(screen, {"ConfirmDialog"}))
    return FirstShown(confirm, {back ? "btn_no" : "btn_yes"});
  if (GameObject* howTo = FirstShown(screen, {"Scroll View"}))
    return FirstShown(howTo, {"btn_close"});
  if (!back) return FirstShown(screen, {"btn_start", "btn_next", "btn_retry", "Button"});
  if (name == "TopLayer") {
    AskToQuit();
    return nullptr;
  }
  if (GameObject* own = FirstShown(screen, {"btn_back"})) return own;
  auto* ui = UIManager::InstanceOrNull();
  if (GameObject* header = ui ? ui->header() : nullptr;
      header && std::abs(header->transform().localPosition().y - UIManager::HEADER_SHOWN_Y) < 0.5f)
    if (GameObject* headerBack = FirstShown(header, {"btn_back"})) return headerBack;
  // The screens after an answer go back to the case list.
  return FirstShown(screen, {"btn_list"});
}

void KeyboardShortcuts::AskToQuit() {
  SystemDialog* dialog = SystemDialog::Get();
  if (!dialog) return;
  SystemDialog::Request request;
  request.message = QUIT_MESSAGE;
  request.yesLabel = "はい";
  request.noLabel = "いいえ";
  dialog->Show(request, [](bool yes) {
    if (!yes) return;
    if (Scene* s = Scene::Current()) s->RequestQuit();
  });
}
