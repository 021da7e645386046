#include "game/dialogs/NetworkDialog.h"

#include "game/core/GameManager.h"

void NetworkDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
  // The retry button below the notice does what the close does.
  SetPointerClick("btn_retry", [this] { OnPointerClickBtnClose(); });
}

void NetworkDialog::OnPointerClickBtnClose() {
  if (auto* gm = GameManager::Instance()) gm->CheckNetwork();
  CloseWithDimming(0.01f);
}
