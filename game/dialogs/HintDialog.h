#pragma once
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/dialogs/PausingDialog.h"

class Image;
class Text;

// The hint of the section being played, under a cover until it is unlocked. The first
// three hints are free; later ones are paid for by a store review, a questionnaire or a
// rewarded video, chosen by GameManager.HintCount and the server switches. The play screen
// opens it by name; the review dialog calls OpneHint on it after a review.
class HintDialog : public PausingDialog, public LayoutFields {
 public:
  void Create() override;
  // Splits the case's hint flags, covers the hint unless its flag is "1", sets its text.
  void Initialize() override;
  // The unlock decision.
  void OnPointerClickHintButton();
  // Reveals the hint, records its flag in the case's progress record and logs
  // "BounusHint<stageId>_<section>".
  void OpneHint();
  void OnPointerClickBtnClose();
  void LoadLayoutFields(FieldReader& fields) override;

  std::vector<std::string> hints;
  // Layout: the review request goes through the game's ReviewDialog (true) or the
  // platform's yes/no dialog (false).
  bool _isReviewDialog = false;

  static constexpr const char* QUESTIONNAIRE_OFFER = "簡単なアンケートに答えるとヒントを見ることができます。ヒントを見ますか？";
  static constexpr const char* VIDEO_OFFER = "動画を視聴してヒントを見ますか？";

 private:
  void ReviewPath();
  void QuestionnairePath();
  void VideoPath();
  Routine preOpenHint();
  Routine ShowReward();

  Image* _coverHint = nullptr;
  Text* _hintText = nullptr;
};
