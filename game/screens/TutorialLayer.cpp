/*
 * Walks the player through the prologue one line per tap, then starts play. Initialize resets the
 * tap count, splits the layout's text into arr and schedules the first line. After that each tap
 * on the button advances touchCount, which doubles as the index of the next line, until arr runs
 * out.
 */
#include "game/screens/TutorialLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/screens/PlayEntry.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr float FIRST_LINE_DELAY = 0.3f;

// Keeps empty pieces: "a\n" gives "a" and "", and an empty text gives one empty line, so the
// result always has at least one element.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}
}  // namespace

void TutorialLayer::LoadLayoutFields(FieldReader& f) { f.Read("_prologue", _prologue); }

void TutorialLayer::Create() {
  GameObject* line = gameObject()->Find("wordFrame/Text");
  _text = line ? line->GetComponent<Text>() : nullptr;
  if (!_text) Log::Error("TutorialLayer: no text \"wordFrame/Text\"");
  SetPointerUp("Button", [this] { OnPointerUpBtnNext(); });
}

void TutorialLayer::Initialize() {
  LayerBase::Initialize();
  if (auto* gm = GameManager::Instance()) {
    gm->CheckNetwork();
    gm->ShowBanner();
  }
  touchCount = 0;
  // Blank until the delayed callback, so a re-entry does not show the last line again.
  if (_text) _text->text.clear();
  arr = SplitLines(_prologue);
  Tweens::NewSequence(*this).AppendInterval(FIRST_LINE_DELAY).AppendCallback([this] { ShowLine(0); });
}

void TutorialLayer::ShowLine(size_t index) {
  if (_text && index < arr.size()) _text->text = arr[index];
}

void TutorialLayer::OnPointerUpBtnNext() {
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->Tutorial = true;
  gm->Save();
  SaveManager::RequestWrite();
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
  ++touchCount;
  // With four lines, taps 1 to 3 show indexes 1 to 3 and the fourth falls through to start play.
  if (touchCount < static_cast<int>(arr.size())) {
    ShowLine(static_cast<size_t>(touchCount));
    return;
  }
  gm->IsTutorialPlayed = true;
  gm->Save();
  SaveManager::RequestWrite();
  PlayEntry::Start(*this);
}
