#pragma once
#include <string>

#include "engine/sceneio/LayoutFields.h"
#include "engine/scene/Component.h"

// The case title card: made by the play screen from its template under "OverUI" when the
// screen opens a case with a separate card. Shows the case number and name, plays its
// own animation (in, hold, out over _animationTime) and at its end either opens the
// question or hands over to the start dialog; then it is destroyed.
class PlayTitleLayer : public Component, public LayoutFields {
 public:
  void LoadLayoutFields(FieldReader& fields) override;
  // "StageText" <- stageText and the number with at least two digits; "Text" <- text.
  void SetText(int stageId, const std::string& text);
  void Close();
  void ShowStartDialog();

  std::string stageText;
  bool _isStartImage = false;
  float _animationTime = 2.4f;  // the whole animation, seconds; Close runs at its end

 protected:
  void Start() override;

 private:
  bool _closed = false;
};
