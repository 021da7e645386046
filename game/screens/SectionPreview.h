#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/sceneio/LayoutFields.h"

class Image;
class Text;

// A developer's view of one section: its picture with the answer rectangle drawn on it
// and the question below, shown over every screen. Case authors and the automation
// driver use it to check that each rectangle sits on its clue inside the game itself.
class SectionPreview : public Component, public LayoutFields {
 public:
  void LoadLayoutFields(FieldReader& fields) override;

  // Shows case `caseIndex`, section `sectionIndex` (both 0-based) of the downloaded
  // content; false (and nothing shown) when there is no such section.
  bool Show(int caseIndex, int sectionIndex);
  void Hide();

 private:
  Image* _picture = nullptr;
  RectTransform* _answerRec = nullptr;
  Text* _caption = nullptr;
};
