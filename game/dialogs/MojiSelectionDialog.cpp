#include "game/dialogs/MojiSelectionDialog.h"

#include "game/screens/PlayLayer.h"
#include "game/ui/LayerManager.h"

namespace {
PlayLayer* Play() {
  auto* layers = LayerManager::Instance();
  return layers ? dynamic_cast<PlayLayer*>(layers->GetLayer("PlayLayer")) : nullptr;
}
}  // namespace

void MojiSelectionDialog::Create() {
  DialogBase::Create();
  SetPointerClick("summary/btn_close", [this] { OnPointerClickBtnClose(); });
  SetPointerClick("summary/btn_ok", [this] { OnPointerClickBtnOk(); });
}

void MojiSelectionDialog::Initialize() { DialogBase::Initialize(); }

void MojiSelectionDialog::OnPointerClickBtnOk() {
  PlayLayer* play = Play();
  bool isClear = play && play->MojiClearChack();
  if (play) play->RecordWordAnswer(isClear);
  CloseAndResume([isClear] {
    if (PlayLayer* p = Play()) {
      if (isClear)
        p->ShowClearLayer();
      else
        p->ShowMissLayer();
    }
  });
}

void MojiSelectionDialog::OnPointerClickBtnClose() {
  CloseAndResume();
  if (PlayLayer* play = Play()) play->MojiCancel();
}
