/*
 * Runs one section of a case from entry to the player's answer. Create looks up the elements once,
 * and each entry then goes through Initialize, which copies the section, measures its picture and
 * opens the title or the question. The title variants all lead to ShowQuestion, which clears
 * isPlaying; taps count again once code outside this class sets that flag. A tap is converted from
 * screen to picture pixels, compared with the answer rectangle, recorded, and answered by a
 * delayed switch of screen that OnDisable can cancel. Word sections swap the picture for a panel
 * of tiles and slots and compare the composed text instead.
 */
#include "game/screens/PlayLayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/sceneio/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialogs/ReviewDialog.h"
#include "game/screens/AnswerOverlay.h"
#include "game/screens/PlayTitleLayer.h"
#include "game/screens/WordController.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ModelManager.h"
#include "game/ui/SoundManager.h"

namespace {
// Seconds between an accepted tap and the result screen. The answer mark stays visible during this
// time and blocks further taps.
constexpr float SWITCH_DELAY = 1.2f;
constexpr float MARKER_SPACING = 125;
// About half of MARKER_SPACING, so a row that starts at (count - 1) steps is centred on zero.
// Change the two together; the same holds for the slot pair below.
constexpr float MARKER_START_STEP = -63;
constexpr float SLOT_SPACING = 90;
constexpr float SLOT_START_STEP = -45;
const char* const EFFECT = "_EffectAmount";

void PlaySound(const char* id) {
  if (auto* s = SoundManager::Instance()) s->Play(id);
}

// Accepts null because many of the objects come from lookups by name that may find nothing.
void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// A missing child and a child without the wanted component are logged as separate errors. Both
// give null, so a layout lacking an element still runs, and users of the result have to check it.
template <class T>
T* ChildComponent(GameObject& root, const std::string& path) {
  GameObject* go = root.Find(path);
  if (!go) Log::Error("PlayLayer: no child \"" + path + "\"");
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (go && !c) Log::Error("PlayLayer: the child \"" + path + "\" lacks the expected element");
  return c;
}

// The number of UTF-16 code units of a UTF-8 text: one per character of the basic
// plane (every Japanese character), two for the characters beyond it.
int Utf16Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    // Bytes of the form 10xxxxxx continue a character already counted. "あA" is E3 81 82 41: E3
    // counts one, 81 and 82 are skipped, 41 counts one, giving 2. A four-byte character starts at
    // F0 or above and counts two.
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

// The result points into `s` itself, so it is valid only as long as that section lives. An index
// outside 0 to 9 gives null.
const std::string* SectionWords(const Section& s, int i) {
  const std::string* words[] = {&s.W1, &s.W2, &s.W3, &s.W4, &s.W5, &s.W6, &s.W7, &s.W8, &s.W9, &s.W10};
  return i >= 0 && i < 10 ? words[i] : nullptr;
}
}  // namespace

// Create already reads _isMojiire, _answerIcon and _touchBlock, so these values have to be loaded
// before it runs. The quoted keys are the names used in the layout data and must change together
// with it.
void PlayLayer::LoadLayoutFields(FieldReader& f) {
  f.Read("_before", _before);
  f.Read("_after", _after);
  f.Read("_isEffect", _isEffect);
  f.Read("_isTitle", _isTitle);
  f.Read("_isMojiire", _isMojiire);
  f.Read("_progresOffColor", _progresOffColor);
  f.Read("_progresOnColor", _progresOnColor);
  f.Object("_tutorialDialog", _tutorialDialog);
  f.Object("_confirmDialog", _confirmDialog);
  f.Object("_answerIcon", _answerIcon);
  f.Object("_touchBlock", _touchBlock);
  f.Objects("_progressList", _progressList);
  f.Template("_caseTemplate", _caseTemplate);
  f.ReadEnum("_selectDialog", _selectDialog, {"CaseBackground", "SiteCondition", "Suspect", "Special"});
  f.Actions("_onSectionReady", _onSectionReady);
}

// Gives null when a manager is missing or the selection is out of range. The pointer leads into
// the content's own list, so the methods here ask for it anew instead of keeping it.
const Data* PlayLayer::CaseData() const {
  auto* content = RemoteDataManager::Instance();
  auto* gm = GameManager::Instance();
  if (!content || !gm) return nullptr;
  const auto& cases = content->GetData();
  if (gm->SelectStageNumber < 0 || gm->SelectStageNumber >= static_cast<int>(cases.size())) return nullptr;
  return &cases[gm->SelectStageNumber];
}

void PlayLayer::Create() {
  LayerBase::Create();
  auto* gm = GameManager::Instance();
  if (gm) {
    gm->IsRetry = false;
    gm->IsNext = false;
  }
  _touchManager.emplace(false, Vector2{0, 0}, TouchPhase::Began);
  isDebugMode = gm && gm->isDebugMode;
  SetActive(_answerIcon, false);
  SetActive(_touchBlock, false);

  GameObject& root = *gameObject();
  _cover = ChildComponent<Image>(root, "Cover");
  _stageImage = ChildComponent<Image>(root, "StageImage");
  _stageImageObj = root.Find("StageImage");
  if (_isMojiire) _mojiObj = root.Find("Mojiire");
  if (_isMojiire && !_mojiObj) Log::Error("PlayLayer: word entry is on but there is no \"Mojiire\" panel");
  _answerLayer = ChildComponent<Image>(root, "StageImage/AnswerLayer");
  _titlePlate = ChildComponent<Image>(root, "Title");
  _titleText = ChildComponent<Text>(root, "Title/txt_title");
  _stageText = ChildComponent<Text>(root, "StageText");
  _clearText = ChildComponent<Text>(root, "stage_clear/clear_text");
  _pora = ChildComponent<Image>(root, "banner");
  _btnPora = root.Find("btn_pora");
  // These four are searched through the whole scene, not just below this screen's root.
  if (Scene* s = scene()) {
    _btnBack = s->FindByName("btn_back", true);
    _btnHint = s->FindByName("btn_hint", true);
    _btnQuestion = s->FindByName("btn_question", true);
    _btnSetting = s->FindByName("btn_config", true);
  }
  // Borrowed from the image, which keeps it. The title presentation drives its effect amount
  // through this pointer.
  if (_stageImage) _stageImageMaterial = &_stageImage->material();

  if (_stageImageObj) Tweens::Scale(_stageImageObj->transform(), Vector3{2, 2, 1}, 0);

  SetPointerClick("ConfirmDialog/btn_yes", [this] { OnPointerBtnYes(); });
  SetPointerClick("ConfirmDialog/btn_no", [this] { OnPointerBtnNo(); });
  SetPointerClick("Scroll View/btn_close", [this] { OnPointerBtnTutorialClose(); });
  SetPointerClick("btn_back", [this] { OnPointerClickBtnBack(); });
  // The dialog buttons share OpenPausingDialog, so a tap while isPlaying is false gives a sound
  // and nothing more.
  SetPointerClick("btn_pora", [this] { OpenPausingDialog("PoraDialog"); });
  SetPointerClick("btn_hint", [this] { OpenPausingDialog("HintDialog"); });
  SetPointerClick("btn_question", [this] { OpenPausingDialog("QuestionDialog"); });
  SetPointerClick("btn_setting", [this] {
    if (auto* ui = UIManager::Instance()) ui->DialogDispTime = 0.5f;
    OpenPausingDialog("ConfigDialog");
  });

  // The lists follow the order of the children: the first tile takes W1, and the slots spell the
  // word from first to last.
  if (_isMojiire && _mojiObj) {
    _mojiAnswerList.clear();
    _mojiSelectList.clear();
    for (auto [folder, list] : {std::pair{"AnswerWord", &_mojiAnswerList}, std::pair{"SelectWord", &_mojiSelectList}}) {
      GameObject* holder = _mojiObj->Find(folder);
      if (!holder) {
        Log::Error(std::string("PlayLayer: the word panel has no \"") + folder + "\"");
        continue;
      }
      // Only children that carry a WordController are kept. The word methods below rely on this
      // when they use GetComponent<WordController>() without a null check.
      for (auto& child : holder->children())
        if (child->GetComponent<WordController>()) list->push_back(child.get());
    }
  }
  // The overlay's visibility is decided here. SetDebugMode later places it whether or not it is
  // shown.
  SetActive(_answerLayer ? _answerLayer->gameObject() : nullptr, isDebugMode);
  if (_stageImageObj) {
    Vector2 p = _stageImageObj->transform().anchoredPosition;
    _addPosition = {p.x, p.y, 0};
  }
}

// PlayEntry calls this 0.1 s before it switches to the screen, so the picture already has its
// starting scale when it appears: 2 for the layouts with the effect, which FinishTitle shrinks to
// 1, and 1 for the others.
void PlayLayer::PreInitialize() {
  if (!_stageImageObj) return;
  float s = _isEffect ? 2.0f : 1.0f;
  Tweens::Scale(_stageImageObj->transform(), Vector3{s, s, 1}, 0);
}

// The order matters: the section is copied and its picture measured before a title or question can
// open, and the section event is fired last.
void PlayLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = GameManager::Instance();
  auto* ui = UIManager::Instance();
  auto* layers = LayerManager::Instance();
  if (!gm) return;
  gm->CheckNetwork();
  gm->HideRectangle();
  gm->HideTrapRectangle();
  // Counts entries into the screen in the manager and is saved. It is separate from _reviewCount,
  // which counts questions and triggers the review prompt.
  ++gm->ReviewCount;
  SaveManager::RequestWrite();

  auto record = gm->GetPlayData();
  const Data* data = CaseData();
  // CurrentSection is a zero-based index, so it has to be below the section count. The test comes
  // before the list is indexed.
  if (!data || gm->CurrentSection < 0 || gm->CurrentSection >= static_cast<int>(data->Section.size())) {
    // The answer screen keeps the selection in range; a selection outside it is a fault
    // of the caller, and the screen stays without a section rather than read past the list.
    Log::Error("PlayLayer: no section " + std::to_string(gm->CurrentSection) + " in case " +
               std::to_string(gm->SelectStageNumber));
    return;
  }
  // A copy, so taps and word checks stay with the section shown even if the manager's selection
  // moves on.
  currentSectionData = data->Section[gm->CurrentSection];
  // Also sets _spriteMagnification, which the tap conversion and the overlay placed by
  // ShowQuestion both use. It therefore has to run before any path to the question.
  SetStageImage(currentSectionData.SectionID);

  bool first = currentSectionData.SectionID == 1;
  SetActive(_btnPora, !first);
  if (_pora) {
    _pora->SetSprite(first ? _before : _after);
    // Enabled again on every entry, not only once: a case of the first ten played after a
    // later one (which disables it just below) gets its banner image back.
    _pora->SetEnabled(true);
  }
  if (record && record->stageId > ContentPicture::BEFORE_PICTURE_CASES) {
    SetActive(_btnPora, false);
    if (_pora) _pora->SetEnabled(false);
  }

  if (_cover) {
    _cover->gameObject()->SetActive(true);
    _cover->color = {0, 0, 0, 0};
    _cover->SetEnabled(false);
  }
  // Title plate, title and case number start hidden; ShowTitle shows them when the layout has the
  // effect.
  SetActive(_titlePlate ? _titlePlate->gameObject() : nullptr, false);
  SetActive(_titleText ? _titleText->gameObject() : nullptr, false);
  SetActive(_stageText ? _stageText->gameObject() : nullptr, false);
  SetActive(_stageImageObj, true);

  if (_stageText) {
    // The last presentation squeezed this text to zero height. Without the reset the case number
    // would stay flat on the next entry.
    Tweens::Scale(_stageText->transform(), Vector3{1, 1, 1}, 0);
    int number = 0;
    try {
      // SelectStageName holds a zero-based index, so "4" is shown as "CASE 5". Text that is no
      // number, or one too large for int, throws and the numeric selection is used instead.
      number = std::stoi(gm->SelectStageName);
    } catch (const std::exception&) {
      number = gm->SelectStageNumber;
    }
    _stageText->text = "CASE " + std::to_string(number + 1);
  }
  LayoutProgressMarkers(static_cast<int>(data->Section.size()));
  // CurrentSection equals the number of sections before this one in the case, so it is added to
  // the manager's count. With 12 from the manager and index 2, the text starts with "14/".
  if (_clearText)
    _clearText->text = std::to_string(gm->GetAllSectionClearCount() + gm->CurrentSection) + "/" +
                       std::to_string(gm->GetAllStageCount());

  const std::string prev = layers ? layers->PrevLayerName : "";
  // Coming from the list, the top screen or the tutorial means the case is being opened, so its
  // title is presented first.
  if (prev == "StageSelectLayer" || prev == "TopLayer" || prev == "TutorialLayer") ShowTitle();

  SetActive(_confirmDialog, false);
  if (ui) ui->CallbackBtnBack = [this] { OnPointerClickBtnBack(); };
  if (auto* model = ModelManager::Instance()) {
    model->AddGestureCallback(ModelManager::FlickDirection::Right, [this] { FlickRightCallback(); });
    model->AddGestureCallback(ModelManager::FlickDirection::Left, [this] { FlickLeftCallback(); });
  }

  if (gm->IsRetry || gm->IsNext) {
    // A retry, or a move to a later section of the same case, goes straight to the question. A
    // move that lands on section 0 has reached a new case, so the picture is put back to double
    // size and the title plays.
    if (gm->IsRetry || gm->CurrentSection != 0) {
      ShowQuestion();
    } else {
      if (_stageImageObj) {
        Tweens::Scale(_stageImageObj->transform(), Vector3{2, 2, 1}, 0);
        _stageImageObj->SetActive(true);
      }
      ShowTitle();
    }
    // Both flags are used up here, otherwise the next entry would be taken for a retry or a move
    // onward again.
    gm->IsRetry = false;
    gm->IsNext = false;
  }
  // Fired after the code above has activated the picture. ChackMojiire, bound to this event, hides
  // the picture for a word section, and an earlier call would be undone.
  _onSectionReady.Invoke();
}

void PlayLayer::LayoutProgressMarkers(int sections) {
  // Three sections start at 2 * -63 = -126 and continue at -1 and 124, which centres the row to
  // within a pixel.
  float x = (sections - 1) * MARKER_START_STEP;
  auto* gm = GameManager::Instance();
  for (size_t i = 0; i < _progressList.size(); ++i) {
    GameObject* marker = _progressList[i];
    if (!marker) continue;
    // A marker hidden for a shorter case comes back: the list is the screen's, kept
    // from case to case.
    marker->SetActive(static_cast<int>(i) < sections);
    // Goes on instead of leaving the loop, so that every surplus marker is reached and hidden.
    if (static_cast<int>(i) >= sections) continue;
    marker->transform().SetLocalPosition({x, 0, 0});
    bool current = gm && static_cast<int>(i) == gm->CurrentSection;
    if (auto* image = marker->GetComponent<Image>()) image->SetSprite(current ? "image/progress_on" : "image/progress_off");
    if (GameObject* label = marker->Find("Text"))
      if (auto* text = label->GetComponent<Text>()) text->color = current ? _progresOnColor : _progresOffColor;
    x += MARKER_SPACING;
  }
}

// Without _isEffect this puts up a separate title card, or opens the question at once if the
// layout has no title. With _isEffect it plays a full or a short presentation on this screen, and
// both end in FinishTitle.
void PlayLayer::ShowTitle() {
  auto* gm = GameManager::Instance();
  auto* layers = LayerManager::Instance();
  const Data* data = CaseData();
  if (!gm || !data) return;
  if (!_isEffect) {
    SetActive(_stageText ? _stageText->gameObject() : nullptr, false);
    if (_stageImageObj) Tweens::Scale(_stageImageObj->transform(), Vector3{1, 1, 1}, 0);
    if (!_isTitle) {
      ShowQuestion();
      return;
    }
    GameObject* holder = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    GameObject* overUI = holder ? holder->Find("OverUI") : nullptr;
    GameObject* card = overUI ? SceneLoader::Instantiate(_caseTemplate, overUI) : nullptr;
    auto* title = card ? card->GetComponent<PlayTitleLayer>() : nullptr;
    if (!title) {
      // Without its card the case would never reach its question: open it at once.
      Log::Error("PlayLayer: the title card \"" + _caseTemplate + "\" could not be shown under OverUI");
      ShowQuestion();
      return;
    }
    // The card takes the one-based number. This path returns without opening the question; that is
    // left to the card.
    title->SetText(gm->SelectStageNumber + 1, data->StageName);
    return;
  }

  if (_titleText) _titleText->text = data->StageName;
  if (_stageImageMaterial) _stageImageMaterial->SetFloat(EFFECT, 1);
  // Holds off input during the presentation. ShowQuestion removes the block, so each path from
  // here has to reach it.
  SetActive(_touchBlock, true);
  const std::string prev = layers ? layers->PrevLayerName : "";
  RectTransform* plate = _titlePlate ? &_titlePlate->transform() : nullptr;
  RectTransform* number = _stageText ? &_stageText->transform() : nullptr;
  auto showTexts = [this] {
    SetActive(_stageText ? _stageText->gameObject() : nullptr, true);
    SetActive(_titleText ? _titleText->gameObject() : nullptr, true);
  };

  // The full version reaches FinishTitle after 0.3 + 0.5 + 2.0 + 1.0 = 3.8 s when the plate
  // exists.
  if (prev == "TopLayer" || prev == "TutorialLayer" || currentSectionData.SectionID == 1) {
    auto seq = Tweens::NewSequence(this);
    // Kept so that OnDisable can kill the presentation. The steps are appended through `seq`
    // afterwards, so the two handles must refer to the same sequence.
    _titleSequence = seq;
    seq.AppendInterval(0.3f).AppendCallback([this] { SetActive(_titlePlate ? _titlePlate->gameObject() : nullptr, true); });
    // The zero-length step flattens the plate first, so that it opens from nothing instead of from
    // the height it was left with.
    if (plate) seq.Append(Tweens::ScaleY(*plate, 0, 0)).Append(Tweens::ScaleY(*plate, 1, 0.5f));
    seq.AppendCallback(showTexts)
        .AppendInterval(2.0f)
        .AppendCallback([plate, number] {
          // Started here rather than appended, so plate and number close together, within the 1.0
          // s interval that follows.
          if (plate) Tweens::ScaleY(*plate, 0, 0.5f);
          if (number) Tweens::ScaleY(*number, 0, 0.5f);
        })
        .AppendInterval(1.0f)
        .AppendCallback([this] { FinishTitle(0.5f); });
    return;
  }

  // The short version, for a later section entered from another screen: the header shows
  // immediately and FinishTitle follows after 2 s with almost no animation.
  gm->IsRetry = false;
  if (auto* ui = UIManager::Instance()) ui->IsHeader = true;
  SetActive(_titlePlate ? _titlePlate->gameObject() : nullptr, true);
  showTexts();
  if (plate) Tweens::ScaleY(*plate, 0, 0.01f);
  if (number) Tweens::ScaleY(*number, 0, 0.01f);
  _titleSequence = Tweens::NewSequence(this);
  _titleSequence.AppendInterval(2.0f).AppendCallback([this] { FinishTitle(0.01f); });
}

// The question is requested in the same call that starts the tweens, so it does not wait for the
// picture to finish shrinking. For 0.5 s the fade takes 0.3 s; for 0.01 s everything takes 0.01 s.
void PlayLayer::FinishTitle(float seconds) {
  // The full presentation lifts the dimming over 0.3 s; the short one does all in 0.01 s.
  float fadeTime = seconds < 0.3f ? seconds : 0.3f;
  if (_stageImageObj) Tweens::Scale(_stageImageObj->transform(), Vector3{1, 1, 1}, seconds);
  Material* material = _stageImageMaterial;
  Tweens::Float(this, 1, 0, seconds, [material](float v) {
    if (material) material->SetFloat(EFFECT, v);
  });
  auto* ui = UIManager::Instance();
  if (ui) {
    ui->IsHeader = true;
    if (ui->OverFade) UiTweens::Fade(*ui->OverFade, 0.8f, fadeTime);
  }
  ShowQuestion();
}

// Ends each title path and is also the direct entry for retries. Clearing isPlaying makes
// AcceptTap refuse taps while the dialog is open.
void PlayLayer::ShowQuestion() {
  auto* gm = GameManager::Instance();
  auto* ui = UIManager::Instance();
  if (!gm || !ui) return;
  gm->isPlaying = false;
  ui->DialogDispTime = 0.5f;
  if (ui->OverFade) ui->OverFade->SetEnabled(true);
  ui->ShowDialog("QuestionDialog");
  // Update waits for isPlaying to return and then starts the answer clock, so time spent reading
  // the question is not counted.
  _questionPending = true;

  ++_reviewCount;
  auto document = RemoteDataManager::remoteData;
  int64_t threshold = document && document->Status ? document->Status->ReviewCount : 0;
  // The comparison is strict: a threshold of 3 brings the prompt with the fourth question, after
  // which the count starts again. Without a remote status the threshold is 0 and the first
  // question triggers it, unless a review is already done.
  if (threshold < _reviewCount && !gm->IsReviewDone) {
    auto settings = EditorSettingData::Load();
    // The cast gives null if the dialog is of another type, and the default text is then skipped.
    // The text is set before the dialog is shown.
    if (auto* review = dynamic_cast<ReviewDialog*>(ui->GetDialog("ReviewDialog")))
      review->SetDefaultEvent(settings ? settings->REVIEW_DEFAULT_TEXT : "");
    ui->ShowDialog("ReviewDialog");
    _reviewCount = 0;
  }
  SetActive(_touchBlock, false);
  SetDebugMode(gm->SelectStageNumber, gm->CurrentSection);
}

// Takes the section's one-based SectionID, not its list index. Section 1 of the early cases uses
// the IllustSub picture, and everything else uses Illust.
void PlayLayer::SetStageImage(int sectionId) {
  const Data* data = CaseData();
  if (!data || !_stageImage) return;
  std::string name = ContentPicture::StripPng(data->Illust);
  if (sectionId == 1 && data->StageId <= ContentPicture::BEFORE_PICTURE_CASES)
    name = ContentPicture::StripPng(data->IllustSub);
  auto path = ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, name);
  if (path)
    _stageImage->SetSprite(*path);
  else {
    Log::Error("PlayLayer: the picture name \"" + name + "\" is not a built-in resource name");
    _stageImage->SetSprite(std::shared_ptr<Sprite>());
  }
  auto sprite = _stageImage->sprite();
  // The factor 100 brings the sprite's bounds to the pixel scale in which the answer rectangles
  // are given.
  _originalTextureSize = sprite ? sprite->boundsSize() * 100.0f : Vector2{};
  _stageImageSize = _stageImage->transform().size();
  if (_originalTextureSize.x > 0) {
    // Canvas units per picture pixel, taken from the width alone and used for both axes, so the
    // element must keep the picture's proportions. An element 900 wide with a picture 1200 wide
    // gives 0.75.
    _spriteMagnification = _stageImageSize.x / _originalTextureSize.x;
  } else {
    // A missing picture: keep the tap test finite (every tap then misses or hits by
    // element units) instead of dividing by zero.
    Log::Error("PlayLayer: no picture for case " + std::to_string(data->StageId) + ", section " +
               std::to_string(sectionId) + "; taps are measured in screen units");
    _originalTextureSize = _stageImageSize;
    _spriteMagnification = 1;
  }
}

// Converts the pointer to picture pixels counted from the top left. With an element of 900 x 600
// at (0, 0) and a picture of 1200 x 800, canvas point (150, -60) becomes (600, 240) from the lower
// left corner, (800, 320) after dividing by 0.75, and (800, 480) once y is flipped. The element's
// scale is not included, so the result holds for a picture at scale 1.
Vector3 PlayLayer::GetStageImagePosition() {
  _playcanvas = _canvas;
  Vector2 p = GetAnswerImagePosition();
  Vector2 anchored = _stageImageObj ? _stageImageObj->transform().anchoredPosition : Vector2{};
  p = p + _stageImageSize / 2.0f - anchored;
  p = p / _spriteMagnification;
  // The screen-to-canvas conversion leaves float noise of about 1e-5 pixel; snapping to a
  // thousandth keeps a tap placed exactly on a rectangle's edge on that edge.
  auto snap = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
  return {snap(p.x), snap(_originalTextureSize.y - p.y), 0};
}

// Gives the pointer in the canvas's local units, or (0, 0) without a canvas. The answer mark is
// placed with this value directly, while the hit test converts it further.
Vector2 PlayLayer::GetAnswerImagePosition() {
  Vector2 p{0, 0};
  Canvas* canvas = _playcanvas ? _playcanvas : _canvas;
  if (!canvas) return p;
  Vector3 mouse = Input::mousePosition();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->transform(), {mouse.x, mouse.y}, nullptr, p);
  return p;
}

bool PlayLayer::AcceptTap(const char* sound) {
  PlaySound(sound);
  // A visible mark means an earlier tap is still waiting for its result screen, so a second one is
  // refused and cannot schedule another switch.
  if (_answerIcon && _answerIcon->activeSelf()) return false;
  auto* gm = GameManager::Instance();
  if (!gm) return false;
  // Comes before the isPlaying test, so a tap refused because play is paused still vibrates.
  if (gm->isVivration) Haptics::ImpactMedium();
  if (!gm->isPlaying) return false;
  if (_touchManager) {
    // Pointer events run before the per-frame step: sample this frame's touch first,
    // so the release that made this tap is still seen as a touch of this frame.
    _touchManager->update();
    if (_touchManager->getTouch()._touch_flag && _answerIcon) {
      Vector2 p = GetAnswerImagePosition();
      _answerIcon->transform().SetLocalPosition({p.x, p.y, 0});
      _answerIcon->SetActive(true);
    }
  }
  return true;
}

void PlayLayer::OnClickStageImage() {
  if (!AcceptTap("play_tap")) return;
  Vector3 tap = GetStageImagePosition();
  const Section& s = currentSectionData;
  // AnswerX and AnswerY are the centre of the rectangle. Halves are whole numbers: X 400 with
  // width 101 gives a half of 50 and accepts 350 to 450, both edges included.
  int hw = s.AnswerW / 2;
  int hh = s.AnswerH / 2;
  bool right = float(s.AnswerX - hw) <= tap.x && tap.x <= float(s.AnswerX + hw) && float(s.AnswerY - hh) <= tap.y &&
               tap.y <= float(s.AnswerY + hh);
  Log::Info("### PlayLayer: tap at picture (" + std::to_string(tap.x) + ", " + std::to_string(tap.y) + ") is " +
            (right ? "right" : "wrong"));
  if (const Data* data = CaseData()) _answerRecord.Tap(*data, s, tap.x, tap.y, right);
  // The delayed calls carry names because OnDisable cancels them by the same strings; a renamed
  // call has to be renamed there too.
  if (right)
    Invoke("ShowClearLayer", SWITCH_DELAY, [this] { ShowClearLayer(); });
  else
    Invoke("ShowMissLayer", SWITCH_DELAY, [this] { ShowMissLayer(); });
}

void PlayLayer::OnClickAnswer() {
  if (!AcceptTap("btn_click")) return;
  // The overlay lies on the answer rectangle: the game counts the tap as right, and so does
  // the record, at the point where it fell.
  Vector3 tap = GetStageImagePosition();
  if (const Data* data = CaseData()) _answerRecord.Tap(*data, currentSectionData, tap.x, tap.y, true);
  Invoke("ShowClearLayer", SWITCH_DELAY, [this] { ShowClearLayer(); });
}

void PlayLayer::ShowClearLayer() {
  if (auto* layers = LayerManager::Instance()) layers->SetLayer("ClearLayer");
  // Hiding the mark is what lets AcceptTap take taps again on the next entry.
  SetActive(_answerIcon, false);
}

void PlayLayer::ShowMissLayer() {
  if (auto* layers = LayerManager::Instance()) layers->SetLayer("MissLayer");
  SetActive(_answerIcon, false);
}

// Both parameters are zero-based list indexes in spite of their names, unlike the SectionID that
// SetStageImage takes. An index out of range leaves the overlay where it was.
void PlayLayer::SetDebugMode(int stageId, int sectionId) {
  auto* content = RemoteDataManager::Instance();
  if (!content || !_answerLayer) return;
  const auto& cases = content->GetData();
  if (stageId < 0 || stageId >= static_cast<int>(cases.size()) || sectionId < 0 ||
      sectionId >= static_cast<int>(cases[stageId].Section.size()))
    return;
  AnswerOverlay::Place(_answerLayer->transform(), cases[stageId].Section[sectionId], _spriteMagnification);
}

void PlayLayer::Update() {
  auto* gm = GameManager::Instance();
  if (_touchManager && gm && gm->isPlaying) _touchManager->update();
  // ShowQuestion cleared isPlaying, so finding it set again means that play has resumed. The flag
  // is dropped first, so each question stamps the clock once.
  if (_questionPending && gm && gm->isPlaying) {
    _questionPending = false;
    _answerRecord.QuestionClosed();
  }
}

void PlayLayer::OnDisable() {
  CancelInvoke("ShowClearLayer");
  CancelInvoke("ShowMissLayer");
  // A title presentation left half-way would open the question over the next screen.
  _titleSequence.Kill();
  // With the pending switch cancelled, nothing else would hide the mark, and a mark left on would
  // make AcceptTap refuse every later tap.
  SetActive(_answerIcon, false);
}

void PlayLayer::OpenPausingDialog(const std::string& name) {
  PlaySound("btn_click");
  auto* gm = GameManager::Instance();
  auto* ui = UIManager::Instance();
  if (!gm || !ui || !gm->isPlaying) return;
  // Cleared before the dialog opens, so a second button or a tap on the picture is refused in the
  // meantime.
  gm->isPlaying = false;
  ui->ShowDialog(name);
}

// Unlike the dialog buttons, this one does not test isPlaying and so also works while play is
// paused.
void PlayLayer::OnPointerClickBtnBack() {
  PlaySound("btn_click");
  if (auto* gm = GameManager::Instance()) gm->isPlaying = false;
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("StageSelectLayer", true);
}

// Closes the dialog and leaves SelectCaseType as it is, whereas the "no" button resets it to
// "none".
void PlayLayer::OnPointerBtnYes() { SetActive(_confirmDialog, false); }

void PlayLayer::OnPointerBtnNo() {
  SetActive(_confirmDialog, false);
  if (auto* gm = GameManager::Instance()) gm->SelectCaseType = "none";
}

void PlayLayer::OnPointerBtnTutorialClose() {
  SetActive(_tutorialDialog, false);
  if (auto* gm = GameManager::Instance()) gm->IsTutorialPlayed = true;
  // The flag is changed first so that the requested write can include it.
  SaveManager::RequestWrite();
}

// Flicking right goes back one page and flicking left goes forward. Pages count from 1, and the
// ends are tested by equality, so NowPage has to stay within 1 to MaxPage. FlickDialog gets the
// target page before NowPage is updated.
void PlayLayer::FlickRightCallback() {
  auto* ui = UIManager::Instance();
  if (!ui || ui->NowPage == 1) return;
  ui->FlickDialog(_selectDialog, ModelManager::FlickDirection::Right, ui->NowPage - 1);
  ui->NowPage = ui->NowPage - 1;
}

void PlayLayer::FlickLeftCallback() {
  auto* ui = UIManager::Instance();
  if (!ui || ui->NowPage == ui->MaxPage) return;
  ui->FlickDialog(_selectDialog, ModelManager::FlickDirection::Left, ui->NowPage + 1);
  ui->NowPage = ui->NowPage + 1;
}

// ---- word entry ----

void PlayLayer::ChackMojiire() {
  // Hidden first, so a section without a Correct word keeps the picture even in a word-entry
  // layout.
  SetActive(_mojiObj, false);
  if (!_isMojiire || currentSectionData.Correct.empty() || !_mojiObj) return;
  SetActive(_stageImageObj, false);
  _mojiObj->SetActive(true);
  if (GameObject* summary = _mojiObj->Find("summary"))
    if (auto* image = summary->GetComponent<Image>()) {
      auto path = ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, currentSectionData.QuestionImage);
      if (path)
        image->SetSprite(*path);
      else
        image->SetSprite(std::shared_ptr<Sprite>());
    }
  for (size_t i = 0; i < _mojiSelectList.size(); ++i) {
    auto* tile = _mojiSelectList[i]->GetComponent<WordController>();
    const std::string* word = SectionWords(currentSectionData, static_cast<int>(i));
    if (!word) {
      // A section offers ten strings; extra tiles stay empty rather than read past them.
      Log::Error("PlayLayer: the word panel has more than ten tiles; tile " + std::to_string(i + 1) + " stays empty");
      tile->SelectInit();
      tile->SetWord("");
      continue;
    }
    tile->SelectInit();
    tile->SetWord(*word);
  }
  int n = Utf16Length(currentSectionData.Correct);
  // A word of three units starts at 2 * -45 = -90, and its slots stand at -90, 0 and 90.
  float x = (n - 1) * SLOT_START_STEP;
  for (size_t j = 0; j < _mojiAnswerList.size(); ++j) {
    GameObject* slot = _mojiAnswerList[j];
    // Brings back a slot that a shorter word had hidden. Slots beyond the length are hidden again
    // below but still emptied, so no old character remains in them.
    slot->SetActive(true);
    slot->transform().SetLocalPosition({x, 0, 0});
    if (static_cast<int>(j) >= n) slot->SetActive(false);
    auto* word = slot->GetComponent<WordController>();
    word->AnswerInit();
    word->SetWord("");
    x += SLOT_SPACING;
  }
}

std::string PlayLayer::ComposedWord() const {
  std::string composed;
  // Hidden slots lie beyond the word's length and are left out.
  for (GameObject* slot : _mojiAnswerList)
    if (slot->activeSelf()) composed += slot->GetComponent<WordController>()->GetWord();
  return composed;
}

// An exact comparison of the UTF-8 bytes, so different encodings of the same-looking character do
// not match.
bool PlayLayer::MojiClearChack() const { return ComposedWord() == currentSectionData.Correct; }

// Reads the slots at the moment of the call, so it has to run before they are emptied or changed.
void PlayLayer::RecordWordAnswer(bool right) {
  if (const Data* data = CaseData()) _answerRecord.Word(*data, currentSectionData, ComposedWord(), right);
}

void PlayLayer::MojiCancel() {
  // The slot is chosen by the length of the correct word, not by how many slots are filled: a
  // four-unit word selects index 3. The length has to be counted as in ChackMojiire, or the index
  // would miss the last slot shown.
  int last = Utf16Length(currentSectionData.Correct) - 1;
  if (last < 0 || last >= static_cast<int>(_mojiAnswerList.size())) {
    // The word is longer than the slot row (or empty): there is no such slot to empty.
    Log::Error("PlayLayer.MojiCancel: no answer slot " + std::to_string(last + 1));
    return;
  }
  _mojiAnswerList[last]->GetComponent<WordController>()->AnswerEvent();
}
