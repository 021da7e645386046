#pragma once
#include "engine/scene/Routine.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"

class GameObject;

// The retry screen after a missed screen: retry the section, reveal the answer by
// watching a rewarded video (asked through the system yes/no dialog), or go to the case
// list. It counts towards an interstitial; otherwise it shows a rectangle ad 0.5 s after
// opening, and its buttons take taps only once the ad or the interstitial is shown.
class RetryLayer : public LayerBase, public LayoutFields {
 public:
  static constexpr float RECTANGLE_DELAY = 0.5f;
  static constexpr float REWARD_DELAY = 0.5f;
  static constexpr const char* ANSWER_MESSAGE = "動画を再生すると答えを見ることができます。動画をみますか？";
  // Told when the player agreed but no video is ready; the screen stays and answers.
  static constexpr const char* NO_VIDEO_MESSAGE = "動画の準備ができていません。\nしばらくしてからもう一度お試しください。";

  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void RetryShowRectangle();
  Routine ShowReward();
  void OnPointerClickBtnRetry();
  void OnPointerClickBtnAnswer();
  void OnPointerClickBtnList();

  GameObject* _AD = nullptr;  // layout
  GameObject* _btnRetry = nullptr;
  GameObject* _btnAnswer = nullptr;
  GameObject* _btnList = nullptr;
  bool _isShownRectangle = false;

 private:
  // The common first steps of the three buttons; false while they are disabled.
  bool LeaveScreen();
};
