#include "game/dialogs/QandADialog.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/ads/TrapSequence.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace {
const Status& Switches() {
  static const Status none{};
  auto* content = RemoteDataManager::Instance();
  const Status* status = content ? content->GetStatus() : nullptr;
  return status ? *status : none;
}

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(Text* label, const std::string& text) {
  if (label) label->text = text;
}

int UniformPick(int count) {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}
}  // namespace

void QandADialog::Create() {
  DialogBase::Create();
  GameObject* root = gameObject();
  auto text = [root](const char* path) {
    GameObject* go = root->Find(path);
    return go ? go->GetComponent<Text>() : nullptr;
  };
  _trapBg = root->Find("Trap");
  _AD = root->Find("AD");
  _countBg = root->Find("count_bg");
  _noBtn = root->Find("btn_no");
  _yesBtn = root->Find("btn_yes");
  _nextBtn = root->Find("btn_next");
  _closeBtn = root->Find("btn_close");
  _titleLabel = text("txt_title");
  _questionLabel = text("txt_question");
  _yesLabel = text("btn_yes/Text");
  _noLabel = text("btn_no/Text");
  _optionLabel = text("txt_option");
  _QandACountLabel = text("count_bg/Text");
  SetActive(_trapBg, false);
  SetPointerClick("btn_no", [this] { OnPointerClickBtnNo(); });
  SetPointerClick("btn_yes", [this] { OnPointerClickBtnYes(); });
  SetPointerClick("btn_next", [this] { OnPointerClickBtnNext(); });
  SetPointerClick("Trap/btn_close", [this] { OnPointerBtnTrapClose(); });
  SetPointerClick("btn_close", [this] { OnPointerBtnClose(); });
}

void QandADialog::Initialize() {
  DialogBase::Initialize();
  auto* gm = GameManager::Instance();
  auto parsed = InputJson::FromJson(gm ? gm->QandAData : "");
  qandAJson = parsed ? *parsed : InputJson{};
  if (qandAJson.data.empty()) Log::Error("QandADialog: the questionnaire text has no questions");
  questNum = 0;
  SetQuestion();
  if (auto* ads = MaxAdManager::Instance()) ads->HideBanner();
}

void QandADialog::ShowRectangle() {
  if (Switches().RectangleOn != 1) {
    SetActive(_AD, false);
    return;
  }
  RectangleAds::ShowDrawnRectangle();
}

void QandADialog::SetQuestion() {
  ShowRectangle();
  SetActive(_closeBtn, false);
  SetActive(_nextBtn, false);
  SetActive(_optionLabel ? _optionLabel->gameObject() : nullptr, false);
  SetActive(_countBg, true);
  SetActive(_yesBtn, true);
  SetActive(_noBtn, true);
  ++questNum;
  // Questions may repeat within one questionnaire. An empty list asks an empty question
  // rather than failing: the player can still answer and close.
  QandAJson question;
  int count = static_cast<int>(qandAJson.data.size());
  if (count > 0) {
    int index = pickQuestion ? pickQuestion(count) : UniformPick(count);
    if (index < 0 || index >= count) index = 0;
    question = qandAJson.data[index];
  }
  SetText(_titleLabel, TITLE_QUESTION);
  SetText(_questionLabel, question.mes);
  SetText(_yesLabel, question.yes);
  SetText(_noLabel, question.no);
  _answerYes = question.yes;
  _answerNo = question.no;
  SetText(_QandACountLabel, std::to_string(questNum) + "/" + std::to_string(Switches().QuestionNum));
}

void QandADialog::OnPointerClickBtnYes() { ShowCushion(_answerYes); }

void QandADialog::OnPointerClickBtnNo() { ShowCushion(_answerNo); }

void QandADialog::ShowCushion(const std::string& answer) {
  SetActive(_countBg, false);
  SetActive(_yesBtn, false);
  SetActive(_noBtn, false);
  SetActive(_nextBtn, true);
  SetActive(_optionLabel ? _optionLabel->gameObject() : nullptr, true);
  SetText(_titleLabel, TITLE_ANSWER);
  SetText(_optionLabel, OPTION_NEXT);
  SetText(_questionLabel, answer);
  const Status& status = Switches();
  if (questNum >= status.QuestionNum) {
    SetActive(_nextBtn, false);
    SetActive(_closeBtn, true);
    SetText(_optionLabel, OPTION_THANKS);
  }
  auto* gm = GameManager::Instance();
  if (!gm) return;
  ++gm->QATrapCount;
  if (gm->QATrapCount < status.QaTrapCount) {
    ShowRectangle();
    return;
  }
  gm->QATrapCount = 0;
  if (status.TrapOn == 1 && questNum != 6) {
    _isTrap = true;
    float delay = (gm->Click2nd - gm->Click1st) * 0.001f + 0.5f;
    Invoke("ShowTrap", delay, [this] { ShowTrap(); });
  }
}

void QandADialog::OnPointerClickBtnNext() {
  if (!_isTrap) SetQuestion();
}

void QandADialog::ShowTrap() {
  SetActive(_trapBg, true);
  _readyTrap = false;
  StartCoroutine(ReadyTrap());
  TrapSequence::Show(_trapBg);
}

Routine QandADialog::ReadyTrap() {
  co_await WaitForSeconds{0.5f};
  _readyTrap = true;
}

void QandADialog::OnPointerBtnTrapClose() {
  if (!_readyTrap) return;
  _isTrap = false;
  SetActive(_trapBg, false);
  if (auto* gm = GameManager::Instance()) gm->HideTrapRectangle();
  ShowRectangle();
}

void QandADialog::OnPointerBtnClose() {
  // A trap still due after the last answer would otherwise open its centred ad over the
  // screen beneath, where no close button reaches it.
  if (_isTrap) return;
  if (auto* gm = GameManager::Instance()) {
    gm->HideRectangle();
    gm->ShowBanner();
  }
  CloseWithDimming(0.1f);
}
