#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/sceneio/LayoutFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "game/content/Section.h"
#include "game/screens/AnswerRecord.h"
#include "game/ui/LayerBase.h"
#include "game/ui/TouchManager.h"
#include "game/ui/UIManager.h"

class Image;
class Material;
class Text;
struct Data;

// The play screen: one section of the selected case. Shows the illustration (or the word
// panel of a word-entry section), the progress markers, the case number and the solved
// count; plays the title presentation on entry and opens the question dialog; tests a tap
// on the illustration against the section's answer rectangle and switches to the cleared
// or missed screen 1.2 s later. LayerManager creates and enters it; the title card, the
// start dialog, the word tiles and the case-file dialogs call back into it.
class PlayLayer : public LayerBase, public LayoutFields {
 public:
  void Create() override;
  void PreInitialize() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void ShowQuestion();
  void ShowClearLayer();
  void ShowMissLayer();
  // Bound in the layout: a tap on the illustration, and on the debug answer overlay.
  void OnClickStageImage();
  void OnClickAnswer();

  // ---- word entry ----
  // Prepares the word panel for the current section; the layout binds it to
  // _onSectionReady, which the end of Initialize fires.
  void ChackMojiire();
  bool MojiClearChack() const;
  // Records the word now composed as the section's answer (the confirmation's OK).
  void RecordWordAnswer(bool right);
  void MojiCancel();
  bool IsMojire() const { return _isMojiire; }
  const std::vector<GameObject*>& GetMojiAnswerList() const { return _mojiAnswerList; }
  const std::vector<GameObject*>& GetMojiSelectList() const { return _mojiSelectList; }

  // ---- layout ----
  std::shared_ptr<Sprite> _before;
  std::shared_ptr<Sprite> _after;
  bool _isEffect = true;
  bool _isTitle = false;
  bool _isMojiire = false;
  Color _progresOffColor{1, 1, 1, 1};
  Color _progresOnColor{1, 1, 1, 1};
  GameObject* _tutorialDialog = nullptr;
  GameObject* _confirmDialog = nullptr;
  GameObject* _answerIcon = nullptr;
  GameObject* _touchBlock = nullptr;
  std::vector<GameObject*> _progressList;
  std::string _caseTemplate;
  UIManager::DialogType _selectDialog = UIManager::DialogType::CaseBackground;
  // Fired once per entry, after the section is known and before the player can answer.
  UiEvent _onSectionReady;

  // ---- looked up in Create ----
  Image* _pora = nullptr;
  GameObject* _btnBack = nullptr;
  GameObject* _btnPora = nullptr;
  GameObject* _btnHint = nullptr;
  GameObject* _btnQuestion = nullptr;
  GameObject* _btnSetting = nullptr;
  Image* _cover = nullptr;
  Image* _stageImage = nullptr;
  GameObject* _stageImageObj = nullptr;
  GameObject* _mojiObj = nullptr;
  Image* _answerLayer = nullptr;
  Image* _titlePlate = nullptr;
  Text* _titleText = nullptr;
  Text* _stageText = nullptr;
  Text* _clearText = nullptr;
  Material* _stageImageMaterial = nullptr;

  std::vector<GameObject*> _mojiAnswerList;
  std::vector<GameObject*> _mojiSelectList;
  std::optional<TouchManager> _touchManager;
  bool isDebugMode = false;
  Section currentSectionData;
  Vector3 _addPosition;
  Vector2 _originalTextureSize;
  Vector2 _stageImageSize;
  float _spriteMagnification = 1;

  // For the automation state and tests: questions shown since the last review prompt,
  // and the case and section shown.
  int reviewCount() const { return _reviewCount; }

 protected:
  void Update() override;
  // Leaving the screen drops a pending switch to a result screen and the rest of a title
  // presentation: both belong to this screen.
  void OnDisable() override;

 private:
  Sequence _titleSequence;
  const Data* CaseData() const;
  // The strings of the shown answer slots, in slot order.
  std::string ComposedWord() const;
  void LayoutProgressMarkers(int sections);
  void ShowTitle();
  // The last step of both in-screen title variants; every duration is `seconds`.
  void FinishTitle(float seconds);
  void SetStageImage(int sectionId);
  Vector3 GetStageImagePosition();
  Vector2 GetAnswerImagePosition();
  // Steps 1-5 of a tap: the sound, the answer-mark gate, haptics, the input gate, the
  // mark. False when the tap stops there.
  bool AcceptTap(const char* sound);
  void SetDebugMode(int stageId, int sectionId);
  // The four dialog buttons: sound, then only while playing: clear isPlaying and open it.
  void OpenPausingDialog(const std::string& name);

  void OnPointerClickBtnBack();
  void OnPointerBtnYes();
  void OnPointerBtnNo();
  void OnPointerBtnTutorialClose();
  void FlickRightCallback();
  void FlickLeftCallback();

  Canvas* _playcanvas = nullptr;
  int _reviewCount = 0;
  AnswerRecord _answerRecord;
  // Set when the question dialog opens; the first frame that takes input again stamps the
  // answer clock.
  bool _questionPending = false;
};
