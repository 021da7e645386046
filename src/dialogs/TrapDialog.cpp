/*
 * Wires the trap panel's close button: the click slides the panel out through UIManager and fades
 * OverFade over 0.3 s, disabling it only once it is clear.
 */
#include "TrapDialog.h"

#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/UIManager.h"
#include "ui/UiTweens.h"

void TrapDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
}

void TrapDialog::OnPointerClickBtnClose() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  ui->IsTrapDialog = false;
  if (Image* fade = ui->OverFade)
    Tweens::NewSequence()
        .Append(UiTweens::Fade(*fade, 0, 0.3f))
        .AppendCallback([fade] { fade->SetEnabled(false); })
        .SetTarget(fade);
}
