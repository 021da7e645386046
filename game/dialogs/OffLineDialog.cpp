#include "game/dialogs/OffLineDialog.h"

#include "game/core/GameManager.h"

void OffLineDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
  // The retry button below the notice does what the close does.
  SetPointerClick("btn_retry", [this] { OnPointerClickBtnClose(); });
}

void OffLineDialog::OnPointerClickBtnClose() {
  if (auto* gm = GameManager::Instance()) gm->GetRemoteData();
  CloseWithDimming(0.01f);
}
