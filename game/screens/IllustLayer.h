#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/sceneio/LayoutFields.h"
#include "engine/scene/Component.h"
#include "game/ui/TouchManager.h"

class Image;

// A small illustration view with its own touch state and a debug rectangle. Unlike the
// play screen's answer test, its CheckAnswer reads AnswerX/AnswerY as the rectangle's
// corner. No screen of the game uses it today; it is kept for case tools and tests.
class IllustLayer : public Component, public LayoutFields {
 public:
  void LoadLayoutFields(FieldReader& fields) override;
  // Places _answerRec on section `sectionId` of case `stageId` (indexes); `point` unused.
  void SetDebugMode(int stageId, int sectionId, Vector2 point);
  // AnswerX <= x < AnswerX + AnswerW and AnswerY <= y < AnswerY + AnswerH.
  bool CheckAnswer(int stageId, int sectionId, Vector2 point) const;

  std::optional<TouchManager> _touch_manager;
  Image* _stageImage = nullptr;
  Image* _answerRec = nullptr;
  bool isDebugMode = false;

 protected:
  void Start() override;
  void Update() override;
};
