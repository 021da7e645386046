/*
 * Decides from the saved progress whether the closing page is due, shows it through UIManager, and
 * wires its close and share buttons. OfferOnce gates Open with AllSolved and a stored flag; Open
 * itself checks neither.
 */
#include "game/dialogs/EndingDialog.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/StageStatus.h"
#include "game/services/ShareManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
void PlayClick() {
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
}
}  // namespace

void EndingDialog::Create() {
  DialogBase::Create();
  SetPointerClick("btn_close", [this] { OnPointerBtnClose(); });
  SetPointerClick("btn_share", [this] { OnPointerBtnShare(); });
}

bool EndingDialog::AllSolved() {
  auto* gm = GameManager::InstanceOrNull();
  // An empty list must fail here, since the loop below would pass it without checking a record.
  if (!gm || !gm->LoadDone || gm->levelSaveDataList.empty()) return false;
  for (const auto& record : gm->levelSaveDataList)
    if (!record || record->status != static_cast<int>(StageStatus::Clear)) return false;
  // Content can outgrow the progress: 12 cleared records against 13 cases is not yet finished.
  auto* content = RemoteDataManager::InstanceOrNull();
  return content && gm->levelSaveDataList.size() >= content->GetData().size();
}

bool EndingDialog::OfferOnce() {
  if (!AllSolved() || PlayerPrefs::GetInt(SHOWN_KEY, 0) != 0) return false;
  // Marked as shown before opening, so later calls return false.
  PlayerPrefs::SetInt(SHOWN_KEY, 1);
  PlayerPrefs::Save();
  Open();
  return true;
}

void EndingDialog::Open() {
  auto* ui = UIManager::Instance();
  if (!ui) return;
  ui->DialogDispTime = 0.5f;
  ui->ShowDialog("EndingDialog");
}

void EndingDialog::OnPointerBtnShare() {
  PlayClick();
  if (auto* share = ShareManager::Instance()) share->StartCoroutine(share->_Share(std::string(SHARE_TEXT)));
}

void EndingDialog::OnPointerBtnClose() {
  PlayClick();
  CloseWithDimming(0.3f);
}
