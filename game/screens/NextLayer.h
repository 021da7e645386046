#pragma once
#include <string>

#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"

class GameObject;
class Image;
class ScrollRect;
class Text;
struct Data;
struct Section;

// The answer screen after a cleared screen: the answer picture (or the answer word of a
// word-entry section) and the explanation of the section just solved. Entering it is the
// one place the progress moves on: the frontier, the section or case, the case's
// completion, the campaign attribution event, the interstitial count. Its next button
// returns to the play screen (through the warp between the before picture and the
// second section of the first ten cases) or, after the last case, to the case list.
class NextLayer : public LayerBase, public LayoutFields {
 public:
  static constexpr int WARP_CASES = 10;
  static constexpr const char* CPE_CLEAR_KEY = "CPE_CLEAR_";

  void Create() override;
  void PreInitialize() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void SetAnswerData();
  void showWarp();
  void OnPointerClickBtnNext();
  void OnPointerClickBtnShare();
  void OnPointerClickBtnList();

  GameObject* _btnNext = nullptr;
  GameObject* _btnShare = nullptr;
  GameObject* _btnList = nullptr;
  GameObject* _answerObj = nullptr;
  GameObject* _mojiObj = nullptr;
  Image* _answerImage = nullptr;
  Text* _answerText = nullptr;
  std::string _shareText;
  ScrollRect* _textScroll = nullptr;
  Image* _warpBg = nullptr;
  Image* _warpText = nullptr;
  GameObject* _touchBlock = nullptr;  // layout

 private:
  // The selected case, or null when the selection is outside the content.
  const Data* SelectedCase() const;
  const Section* SelectedSection() const;
  bool PlayHasWordEntry() const;
  void ScrollToTop();
  void BackToPlay();
};
