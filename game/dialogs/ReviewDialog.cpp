#include "game/dialogs/ReviewDialog.h"

#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialogs/HintDialog.h"
#include "game/ui/UIManager.h"

void ReviewDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerBtnClose(); });
  SetPointerClick("btn_review", [this] { OnPointerBtnReview(); });
}

void ReviewDialog::SetReviewEvent(void (ReviewDialog::*handler)(), const std::string& text) {
  DeletePointerClick("btn_review");
  SetPointerClick("btn_review", [this, handler] { (this->*handler)(); });
  if (GameObject* label = gameObject()->Find("bg/Text"))
    if (auto* t = label->GetComponent<Text>()) t->text = text;
}

void ReviewDialog::SetDefaultEvent(const std::string& reviewText) {
  SetReviewEvent(&ReviewDialog::OnPointerBtnReview, reviewText);
}

void ReviewDialog::SetHintEvent(const std::string& hitText) {
  SetReviewEvent(&ReviewDialog::OnPointerBtnReviewHint, hitText);
}

void ReviewDialog::OnPointerBtnClose() { Hide(); }

void ReviewDialog::Review(bool forHint) {
  auto document = RemoteDataManager::remoteData;
  if (document && document->Status) UrlOpener::Open(document->Status->ShareLink);
  auto* gm = GameManager::Instance();
  if (!gm) return;
  // Counted before the hint opens, so the hint dialog sees the raised count.
  if (forHint) ++gm->HintCount;
  gm->IsReviewDone = true;
  gm->Save();
  SaveManager::RequestWrite();
  Hide();
}

void ReviewDialog::OnPointerBtnReview() { Review(false); }

void ReviewDialog::OnPointerBtnReviewHint() {
  Review(true);
  auto* ui = UIManager::Instance();
  if (auto* hint = ui ? dynamic_cast<HintDialog*>(ui->GetDialog("HintDialog")) : nullptr) hint->OpneHint();
}
