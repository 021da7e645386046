#pragma once
#include <string>
#include <vector>

#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"

class Text;

// The prologue shown before the first case: the detective introduces himself, one line
// per tap, then the play screen opens. The title's start button enters it while the
// prologue is due; the lines are a setting of the build (the scene's `_prologue`).
class TutorialLayer : public LayerBase, public LayoutFields {
 public:
  // Takes the line's text and wires the next button; the base Create does not run.
  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;
  void OnPointerUpBtnNext();

  Text* _text = nullptr;
  int touchCount = 0;
  std::vector<std::string> arr;
  std::string _prologue;  // four lines separated by line feeds

 private:
  void ShowLine(size_t index);
};
