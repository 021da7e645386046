#pragma once
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "game/content/InputJson.h"
#include "game/ui/DialogBase.h"

class GameObject;
class Text;

// The short questionnaire the hint dialog offers as a way to pay for a hint: a server-set
// number of yes/no questions picked at random from the questionnaire text asset, each answer
// shown with a rectangle ad beneath, and at a counted interval a trap pop-up with a centred
// trap ad 0.5 s after an answer. Opened by name over the hint dialog, which stays open.
class QandADialog : public DialogBase {
 public:
  void Create() override;
  // Parses the question list anew, restarts the count and asks the first question.
  void Initialize() override;
  void OnPointerClickBtnYes();
  void OnPointerClickBtnNo();
  void OnPointerClickBtnNext();
  void OnPointerBtnTrapClose();
  void OnPointerBtnClose();
  void ShowTrap();

  // Picks the question index, 0 to count - 1; uniform by default (tests pin it).
  std::function<int(int count)> pickQuestion;

  static constexpr const char* TITLE_QUESTION = "アンケート";
  static constexpr const char* TITLE_ANSWER = "回答結果";
  static constexpr const char* OPTION_NEXT = "次の質問をお答えください！";
  static constexpr const char* OPTION_THANKS = "アンケートにご協力いただき\nありがとうございました！";

  GameObject* _trapBg = nullptr;
  GameObject* _AD = nullptr;
  GameObject* _countBg = nullptr;
  GameObject *_noBtn = nullptr, *_yesBtn = nullptr, *_nextBtn = nullptr, *_closeBtn = nullptr;
  Text* _titleLabel = nullptr;
  Text* _questionLabel = nullptr;
  Text *_yesLabel = nullptr, *_noLabel = nullptr;
  Text* _optionLabel = nullptr;
  Text* _QandACountLabel = nullptr;
  InputJson qandAJson;
  int questNum = 0;
  std::string _answerYes, _answerNo;
  bool _isTrap = false;
  bool _readyTrap = false;

 private:
  void ShowRectangle();
  void SetQuestion();
  void ShowCushion(const std::string& answer);
  Routine ReadyTrap();
};
