#include "game/dialogs/HintDialog.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeDialog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialogs/CurrentSection.h"
#include "game/dialogs/ReviewDialog.h"
#include "game/ui/UIManager.h"

namespace {
// The document's own status block (JSON "status"): the hint review switch and the store link.
const Status* DocumentStatus() {
  auto document = RemoteDataManager::remoteData;
  return document && document->Status ? &*document->Status : nullptr;
}

std::string ReviewHintText() {
  auto settings = EditorSettingData::Load();
  return settings ? settings->REVIEW_HINT_TEXT : "";
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}
}  // namespace

void HintDialog::LoadLayoutFields(FieldReader& fields) { fields.Read("_isReviewDialog", _isReviewDialog); }

void HintDialog::Create() {
  DialogBase::Create();
  GameObject* text = gameObject()->Find("explane/Text");
  GameObject* cover = gameObject()->Find("cover");
  _hintText = text ? text->GetComponent<Text>() : nullptr;
  _coverHint = cover ? cover->GetComponent<Image>() : nullptr;
  SetPointerClick("btn_close", [this] { OnPointerClickBtnClose(); });
  SetPointerClick("cover/hint", [this] { OnPointerClickHintButton(); });
}

void HintDialog::Initialize() {
  DialogBase::Initialize();
  auto* gm = GameManager::Instance();
  if (!gm) return;
  auto record = gm->GetLevelSaveData(gm->SelectStageNumber);
  hints = Split(record->hints);
  // A record holds four flags whatever the number of sections, so a fifth or later section
  // has none yet: it counts as covered, and OpneHint lengthens the list when it is unlocked.
  int section = gm->CurrentSection;
  bool covered = section < 0 || section >= static_cast<int>(hints.size()) || hints[section] == "0";
  if (_coverHint) _coverHint->gameObject()->SetActive(covered);
  const Section* current = CurrentSection::Get();
  if (_hintText) _hintText->text = current ? current->Hint : "";
}

void HintDialog::OnPointerClickHintButton() {
  auto* gm = GameManager::Instance();
  auto* content = RemoteDataManager::Instance();
  if (!gm) return;
  const Status* status = content ? content->GetStatus() : nullptr;
  // Store-review mode: hints are free while the store reviews the build.
  if (status && status->IsReview == 1) {
    OpneHint();
    return;
  }
  NativeDialog::SetLabel("はい", "いいえ", "閉じる");
  if (gm->HintCount <= 2) {
    ++gm->HintCount;
    OpneHint();
    return;
  }
  const Status* document = DocumentStatus();
  if (gm->HintCount == 3 && document && document->HintReview == 1) {
    ReviewPath();
    return;
  }
  if (gm->HintCount >= 4 && status && status->QuestionNum >= 1) {
    QuestionnairePath();
    return;
  }
  VideoPath();
}

void HintDialog::ReviewPath() {
  if (_isReviewDialog) {
    auto* ui = UIManager::Instance();
    if (!ui) return;
    if (auto* review = dynamic_cast<ReviewDialog*>(ui->GetDialog("ReviewDialog"))) review->SetHintEvent(ReviewHintText());
    ui->ShowDialog("ReviewDialog");
    return;
  }
  NativeDialog::ShowDialog(ReviewHintText(), [this](bool yes) {
    if (!yes) {
      OnPointerClickBtnClose();
      return;
    }
    if (const Status* document = DocumentStatus()) UrlOpener::Open(document->ShareLink);
    if (auto* gm = GameManager::Instance()) ++gm->HintCount;
    OpneHint();
  });
}

void HintDialog::QuestionnairePath() {
  NativeDialog::ShowDialog(QUESTIONNAIRE_OFFER, [this](bool yes) {
    if (!yes) {
      OnPointerClickBtnClose();
      return;
    }
    if (auto* ui = UIManager::Instance()) ui->ShowDialog("QandADialog");
    if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();
    if (auto* gm = GameManager::Instance()) ++gm->HintCount;
    SaveManager::RequestWrite();
    StartCoroutine(preOpenHint());
  });
}

void HintDialog::VideoPath() {
  auto* gm = GameManager::Instance();
  if (auto* ads = MaxAdManager::Instance())
    ads->HintRewardCallback = [this] {
      if (auto* game = GameManager::Instance()) ++game->HintCount;
      OpneHint();
    };
  // Both are in place before the question, so a reward can only reach this hint.
  gm->RewardStatus = 5;
  NativeDialog::ShowDialog(VIDEO_OFFER, [this](bool yes) {
    if (yes)
      StartCoroutine(ShowReward());
    else
      OnPointerClickBtnClose();
  });
}

Routine HintDialog::preOpenHint() {
  co_await WaitForSeconds{0.5f};
  OpneHint();
}

Routine HintDialog::ShowReward() {
  co_await WaitForSeconds{0.5f};
  if (auto* ads = MaxAdManager::Instance()) ads->ShowRewardedAd();
}

void HintDialog::OpneHint() {
  auto* gm = GameManager::Instance();
  if (!gm) return;
  const Data* data = CurrentSection::Case();
  int section = gm->CurrentSection;
  std::string eventName =
      "BounusHint" + std::to_string(data ? data->StageId : gm->SelectStageNumber + 1) + "_" + std::to_string(section + 1);
  if (_coverHint) _coverHint->gameObject()->SetActive(false);
  if (section < 0) {
    Log::Error("HintDialog.OpneHint: no section " + std::to_string(section));
    return;
  }
  if (section >= static_cast<int>(hints.size())) hints.resize(section + 1, "0");
  hints[section] = "1";
  std::string joined;
  for (const auto& h : hints) {
    if (!joined.empty()) joined += ",";
    joined += h;
  }
  gm->GetLevelSaveData(gm->SelectStageNumber)->hints = joined;
  gm->Save();
  SaveManager::RequestWrite();  // the hint flag and the hint count
  gm->SendAnalyticsEvent(eventName);
}

void HintDialog::OnPointerClickBtnClose() { CloseAndResume(); }
