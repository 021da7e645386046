/*
 * Shows the answer of the section just solved, moves the player's progress on, and leads to the
 * next section or back to the case list. Initialize does the main work, and its order matters: the
 * answer and share text are taken from the current selection before that selection is advanced.
 * The button handlers therefore already see the next section in GameManager. The next button goes
 * through BackToPlay, either directly or at the end of the showWarp animation, unless the last
 * case has been finished.
 */
#include "game/screens/NextLayer.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdgRectangleManager.h"
#include "game/ads/MaxAdManager.h"
#include "game/content/ContentPicture.h"
#include "game/content/Data.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/EditorSettingData.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/screens/PlayLayer.h"
#include "game/content/ContentPictures.h"
#include "game/screens/ResultScreen.h"
#include "game/services/AttributionManager.h"
#include "game/services/ShareManager.h"
#include "game/services/ShareText.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

namespace {
// Logs and returns null when the object or its component is missing; the members filled from it
// are checked before use, so an incomplete layout loses a part of the screen and not the whole.
template <class T>
T* ChildComponent(GameObject& root, const std::string& path) {
  GameObject* go = root.Find(path);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("NextLayer: no \"" + path + "\" with the expected element");
  return c;
}

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The answer word's text: on the object itself, or on its child "Text" when the object
// is the plate behind it.
Text* WordText(GameObject* mojiObj) {
  if (!mojiObj) return nullptr;
  if (auto* t = mojiObj->GetComponent<Text>()) return t;
  GameObject* child = mojiObj->Find("Text");
  return child ? child->GetComponent<Text>() : nullptr;
}
}  // namespace

void NextLayer::LoadLayoutFields(FieldReader& f) { f.Object("_touchBlock", _touchBlock); }

// Looked up afresh on each call, and false when the play screen is absent or of another type.
bool NextLayer::PlayHasWordEntry() const {
  auto* layers = LayerManager::Instance();
  auto* play = layers ? dynamic_cast<PlayLayer*>(layers->GetLayer("PlayLayer")) : nullptr;
  return play && play->_isMojiire;
}

// Null when the index is outside the content, which includes the state after the last case, where
// SelectStageNumber equals the number of cases. The pointer leads into the content's own list, so
// callers use it at once and do not store it.
const Data* NextLayer::SelectedCase() const {
  auto* content = RemoteDataManager::InstanceOrNull();
  auto* gm = GameManager::Instance();
  if (!content || !gm) return nullptr;
  const auto& cases = content->GetData();
  if (gm->SelectStageNumber < 0 || gm->SelectStageNumber >= static_cast<int>(cases.size())) return nullptr;
  return &cases[gm->SelectStageNumber];
}

// The result follows GameManager's selection: the solved section until Initialize advances it, the
// upcoming one afterwards.
const Section* NextLayer::SelectedSection() const {
  const Data* data = SelectedCase();
  auto* gm = GameManager::Instance();
  if (!data || !gm || gm->CurrentSection < 0 || gm->CurrentSection >= static_cast<int>(data->Section.size()))
    return nullptr;
  return &data->Section[gm->CurrentSection];
}

void NextLayer::Create() {
  LayerBase::Create();
  GameObject& root = *gameObject();
  if (Scene* s = scene()) {
    _btnNext = s->FindByName("btn_next", true);
    _btnShare = s->FindByName("btn_share", true);
    _btnList = s->FindByName("btn_list", true);
  }
  _answerObj = root.Find("answerImage");
  _answerImage = ChildComponent<Image>(root, "answerImage");
  _answerText = ChildComponent<Text>(root, "explane/Text");
  _textScroll = ChildComponent<ScrollRect>(root, "explane");
  _warpBg = ChildComponent<Image>(root, "warp");
  _warpText = ChildComponent<Image>(root, "warpText");
  // The warp parts stay hidden until showWarp turns them on.
  SetActive(_warpBg ? _warpBg->gameObject() : nullptr, false);
  SetActive(_warpText ? _warpText->gameObject() : nullptr, false);
  SetActive(_touchBlock, false);
  // The play screen is created before this one, so its word-entry flag is known here.
  if (PlayHasWordEntry()) {
    _mojiObj = root.Find("mojiire_text");
    if (!_mojiObj) Log::Error("NextLayer: word entry is on but there is no \"mojiire_text\"");
  }
  SetPointerClick("btn_next", [this] { OnPointerClickBtnNext(); });
  SetPointerClick("btn_share", [this] { OnPointerClickBtnShare(); });
  SetPointerClick("btn_list", [this] { OnPointerClickBtnList(); });
}

void NextLayer::PreInitialize() { ScrollToTop(); }

void NextLayer::ScrollToTop() {
  if (_textScroll) _textScroll->SetVerticalNormalizedPosition(1);
}

// Must run while the selection still names the solved section. With word entry on, a section that
// has a Correct word shows that word in place of the picture; one without it falls back to the
// picture.
void NextLayer::SetAnswerData() {
  const Section* section = SelectedSection();
  if (!section) {
    Log::Error("NextLayer: the selected section is not in the content");
    return;
  }
  if (_answerText) {
    _answerText->text = section->Answer;
    // The scroll content is the text itself: as tall as its lines, from the top.
    RectTransform& t = _answerText->gameObject()->transform();
    // The width is kept and only the height follows the text, so the new text has to be assigned
    // before preferredHeight is read.
    t.sizeDelta = {t.sizeDelta.x, _answerText->preferredHeight()};
  }
  ScrollToTop();
  if (PlayHasWordEntry()) {
    if (!section->Correct.empty()) {
      SetActive(_answerObj, false);
      SetActive(_mojiObj, true);
      if (Text* word = WordText(_mojiObj)) word->text = section->Correct;
      return;
    }
    SetActive(_mojiObj, false);
  }
  SetActive(_answerObj, true);
  if (!_answerImage) return;
  // Without a path the image is given a null sprite, so it does not keep the previous section's
  // picture.
  auto path = ContentPicture::ResourcePath(ContentPicture::ANSWER_FOLDER, section->AnswerImage);
  if (path) _answerImage->SetSprite(*path);
  else _answerImage->SetSprite(std::shared_ptr<Sprite>());
}

void NextLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->CheckNetwork();
  const Data* data = SelectedCase();
  if (!data || !SelectedSection()) {
    // Only a solved section of the content can move the progress on.
    Log::Error("NextLayer: case " + std::to_string(gm->SelectStageNumber) + " section " +
               std::to_string(gm->CurrentSection) + " is not in the content; the progress stays");
    return;
  }
  SetAnswerData();

  // Progress moves only when the solved section is the furthest one reached; replaying an earlier
  // section leaves it alone.
  if (gm->LastCompletedLevel == gm->SelectStageNumber && gm->LastCompletedSection == gm->CurrentSection) {
    ++gm->LastCompletedSection;
    gm->Save();
  }

  auto settings = EditorSettingData::Load();
  // Formatted now because CurrentSection still names the solved section; the share button uses the
  // stored text later.
  _shareText = ShareText::Format(settings ? settings->SHARE_TEXT : "", data->StageName, gm->CurrentSection);

  // In a case of 3 sections, solving index 0 or 1 selects the next index. Solving index 2 selects
  // section 0 of the following case, which may lie one past the end of the content.
  if (gm->CurrentSection + 1 < static_cast<int>(data->Section.size())) {
    ++gm->CurrentSection;
  } else {
    ++gm->SelectStageNumber;
    gm->SelectStageName = std::to_string(gm->SelectStageNumber);
    gm->CurrentSection = 0;
    // SelectStageNumber has already been raised, so minus 1 names the case just finished.
    gm->LevelCompleted(gm->SelectStageNumber - 1);
    gm->Save();
  }

  const Status& status = ResultScreen::CurrentStatus();
  // The one-based number of the case selected after the advance. Finishing the case at index 1
  // makes SelectStageNumber 2 and campaignCase 3, so a CpeStageId of 3 matches here. The stored
  // flag under that case's key keeps the event from being sent again.
  int campaignCase = gm->SelectStageNumber + 1;
  std::string key = CPE_CLEAR_KEY + std::to_string(campaignCase);
  if (status.CpeStageId == campaignCase && PlayerPrefs::GetInt(key, 0) == 0) {
    if (auto* attribution = AttributionManager::Instance()) attribution->SendAttributionEvent(gm->SelectStageNumber);
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
  }
  gm->Save();
  SaveManager::RequestWrite();  // the section solved reaches the disk now, not at the next trip to the background

  // With a limit of 3 the ad comes on the third pass through here, and the count starts again from
  // 0.
  ++gm->InterstitialCount;
  if (gm->InterstitialCount >= status.InterstitialCount) {
    gm->InterstitialCount = 0;
    if (auto* ads = MaxAdManager::Instance()) ads->ShowInterstitial();
  }
  ScrollToTop();
}

// Marks the move as going on rather than retrying, then opens the play screen, or the case list
// when the selected case cannot be played.
void NextLayer::BackToPlay() {
  if (auto* gm = GameManager::Instance()) {
    gm->IsNext = true;
    gm->IsRetry = false;
  }
  auto* gm = GameManager::Instance();
  bool playable = !gm || ContentPictures::CasePlayable(gm->SelectStageNumber);
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer(playable ? "PlayLayer" : "StageSelectLayer", true);
}

void NextLayer::OnPointerClickBtnNext() {
  ResultScreen::PlaySound("btn_click");
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->HideRectangle();
  if (auto* adg = AdgRectangleManager::Instance()) adg->HideADGRectangle();

  auto* content = RemoteDataManager::InstanceOrNull();
  int cases = content ? static_cast<int>(content->GetData().size()) : 0;
  // With 10 cases the indexes run from 0 to 9, so 10 means the last one is done. Progress and
  // selection return to the first case, and the case list opens instead of the play screen.
  if (gm->SelectStageNumber == cases) {
    gm->IsNext = true;
    gm->IsRetry = false;
    gm->LastCompletedLevel = 0;
    gm->LastCompletedSection = 0;
    gm->SelectStageNumber = 0;
    gm->SelectStageName = "0";
    SaveManager::RequestWrite();
    if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("StageSelectLayer", true);
    return;
  }
  const Section* next = SelectedSection();
  // The selection has already advanced, so this tests the section about to be played, and only in
  // the cases below WARP_CASES.
  if (next && next->SectionID == 2 && gm->SelectStageNumber < WARP_CASES) {
    showWarp();
    return;
  }
  BackToPlay();
}

void NextLayer::showWarp() {
  SetActive(_touchBlock, true);
  if (!_warpBg || !_warpText) {
    BackToPlay();
    return;
  }
  _warpBg->gameObject()->SetActive(true);
  ResultScreen::PlaySound("warp");
  RectTransform& bg = _warpBg->transform();
  RectTransform& text = _warpText->transform();
  // Counted from the start of the sequence, the text appears at 0.8 s (0.3 + 0.5), the screen
  // changes at 3.8 s and the clean-up runs at 6.8 s. The touch block stays on until that last
  // step, so it also covers the first 3 s after the change.
  Tweens::NewSequence(*this)
      .AppendInterval(0.3f)
      .AppendCallback([&bg, &text] {
        // Started beside the sequence, not appended to it, so the 3 s growth does not delay the
        // following steps. It ends at 3.3 s, before the shrink at 3.8 s begins.
        Tweens::Scale(bg, Vector3{3.5f, 3.5f, 0}, 3);
        Tweens::ScaleY(text, 0, 0);
      })
      .Append(Tweens::ScaleY(text, 1, 0.5f))
      .AppendCallback([&text] {
        text.gameObject()->SetActive(true);
        // Both start together; the later one wins each step, as on the device.
        Tweens::Scale(text, Vector3{1.7f, 1.7f, 0}, 0.5f);
        Tweens::Scale(text, Vector3{1, 1, 0}, 0.5f);
      })
      .AppendInterval(3)
      .AppendCallback([this, &bg] {
        Tweens::Scale(bg, Vector3{1, 1, 1}, 0.5f);
        if (auto* ui = UIManager::Instance()) {
          ui->IsHeader = true;
          if (ui->OverFade) UiTweens::Fade(*ui->OverFade, 0.8f, 0.3f);
        }
        // Called while the background is still shrinking; the warp objects are hidden only by the
        // last callback.
        BackToPlay();
      })
      .AppendInterval(3)
      .AppendCallback([this] {
        SetActive(_touchBlock, false);
        SetActive(_warpBg ? _warpBg->gameObject() : nullptr, false);
        SetActive(_warpText ? _warpText->gameObject() : nullptr, false);
      });
}

// The coroutine is started on ShareManager, not on this screen, and uses the text Initialize
// prepared for the solved section.
void NextLayer::OnPointerClickBtnShare() {
  ResultScreen::PlaySound("btn_click");
  if (auto* share = ShareManager::Instance()) share->StartCoroutine(share->_Share(_shareText));
}

void NextLayer::OnPointerClickBtnList() {
  ResultScreen::PlaySound("btn_click");
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("StageSelectLayer", true);
}
