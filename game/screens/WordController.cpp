/*
 * Moves strings between selection tiles and answer slots, both of which are this one component. A
 * filled slot keeps the tile's id in _selectId, and the tile is marked with _isOff while its
 * string is in use. SelectEvent sets up that pair and AnswerEvent undoes it, finding the other
 * side through the play layer's two lists.
 */
#include "game/screens/WordController.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/PlayLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

namespace {
constexpr const char* NAME_PREFIX = "Word_";

PlayLayer* Play() {
  auto* layers = LayerManager::Instance();
  return layers ? dynamic_cast<PlayLayer*>(layers->GetLayer("PlayLayer")) : nullptr;
}

WordController* Word(GameObject* go) { return go ? go->GetComponent<WordController>() : nullptr; }

// Every shown slot holds a non-empty string (hidden slots do not count).
bool AllShownSlotsFilled(const std::vector<GameObject*>& slots) {
  // A slot without a WordController does not count as empty, and an empty list counts as filled.
  for (GameObject* slot : slots)
    if (slot->activeSelf() && Word(slot) && Word(slot)->GetWord().empty()) return false;
  return true;
}
}  // namespace

void WordController::Awake() {
  GameObject* label = gameObject()->Find("Text");
  _text = label ? label->GetComponent<Text>() : nullptr;
  const std::string& name = gameObject()->name();
  size_t used = 0;
  // The 5 is the length of NAME_PREFIX, so the two must change together. "Word_12" gives id 12,
  // while "Word_" and "Word_1a" are rejected.
  bool digits = name.rfind(NAME_PREFIX, 0) == 0 && name.size() > 5 &&
                name.find_first_not_of("0123456789", 5) == std::string::npos;
  try {
    // A number too large for int throws; the id then stays 0 and the error below is logged.
    if (digits) _id = std::stoi(name.substr(5), &used);
  } catch (const std::exception&) {
    digits = false;
  }
  // A tile needs a distinct id other than 0, which marks an empty slot; a bad name would
  // make its strings impossible to give back.
  if (!digits) Log::Error("WordController: the object \"" + name + "\" is not named Word_ and a number");
}

void WordController::SetWord(const std::string& word) {
  _word = word;
  if (_text) _text->text = word;
}

void WordController::ShowTile(const char* picture, float grey) {
  if (auto* image = gameObject()->GetComponent<Image>()) {
    image->SetSprite(picture);
    image->color = {grey, grey, grey, 1};
  }
}

void WordController::SelectInit() {
  _isOff = false;
  InitSelect();
}

void WordController::InitSelect() { ShowTile("illust/moji/select_word", 1); }

void WordController::SelectEvent() {
  PlayLayer* play = Play();
  if (!play) return;
  const auto& slots = play->GetMojiAnswerList();
  // Checked before anything changes, so a used tile or a full row leaves the tile as it was.
  if (_isOff || AllShownSlotsFilled(slots)) return;
  _isOff = true;
  ShowTile("illust/moji/answer_word", 0.9f);
  for (GameObject* slot : slots) {
    WordController* w = Word(slot);
    if (!slot->activeSelf() || !w || !w->GetWord().empty()) continue;
    w->SetSelectId(_id);
    w->SetWord(_word);
    break;
  }
  // With two empty slots, the first tap fills one and stops here; the second fills the other and
  // opens the dialog.
  if (AllShownSlotsFilled(slots))
    if (auto* ui = UIManager::Instance()) ui->ShowDialog("MojiSelectionDialog");
}

void WordController::AnswerEvent() {
  if (_selectId == 0) return;
  if (PlayLayer* play = Play())
    for (GameObject* tile : play->GetMojiSelectList())
      if (WordController* w = Word(tile); w && w->GetId() == _selectId) {
        SetWord("");
        // The tile kept its own _word while in use, so freeing it needs no string copied back.
        w->SelectInit();
      }
  _selectId = 0;
}
