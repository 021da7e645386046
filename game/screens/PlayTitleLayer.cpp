/*
 * Fills the title card, fades it in and out, and passes control on when the animation ends. Start
 * blocks play and builds one tween sequence whose last callback is Close. Close then either opens
 * the start dialog or walks up two parents to find the play screen and calls ShowQuestion. The
 * card destroys itself on both routes.
 */
#include "game/screens/PlayTitleLayer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/screens/PlayLayer.h"
#include "game/ui/UIManager.h"

namespace {
void SetChildText(GameObject& card, const char* child, const std::string& text) {
  GameObject* go = card.Find(child);
  if (auto* t = go ? go->GetComponent<Text>() : nullptr)
    t->text = text;
  else
    Log::Error(std::string("PlayTitleLayer: no text \"") + child + "\" on the card");
}
}  // namespace

void PlayTitleLayer::LoadLayoutFields(FieldReader& fields) {
  fields.Read("stageText", stageText);
  fields.Read("_isStartImage", _isStartImage);
  fields.Read("_animationTime", _animationTime);
}

// Stage 7 gives stageText + "07", while 123 stays "123": the width is a minimum, not a cut.
void PlayTitleLayer::SetText(int stageId, const std::string& text) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", stageId);
  SetChildText(*gameObject(), "StageText", stageText + number);
  SetChildText(*gameObject(), "Text", text);
}

void PlayTitleLayer::Start() {
  if (auto* gm = GameManager::Instance()) gm->isPlaying = false;
  if (auto* ui = UIManager::Instance()) {
    ui->DialogDispTime = 0.5f;
    if (ui->OverFade) ui->OverFade->SetEnabled(true);
  }
  // The card's animation: fade in over a fifth of the time, hold, fade out over a fifth,
  // the number growing slightly all along; Close at the end.
  float edge = _animationTime / 5;
  auto* group = gameObject()->GetComponent<CanvasGroup>();
  GameObject* number = gameObject()->Find("StageText");
  auto seq = Tweens::NewSequence(this);
  if (group) {
    group->alpha = 0;
    seq.Append(UiTweens::Fade(*group, 1, edge));
  }
  if (number) {
    number->transform().localScale = {0.9f, 0.9f, 1};
    seq.Join(Tweens::Scale(number->transform(), 1.05f, _animationTime));
  }
  if (group) seq.Insert(_animationTime - edge, UiTweens::Fade(*group, 0, edge));
  // Placed at an absolute time, so Close still runs when the card has no CanvasGroup or number to
  // animate.
  seq.InsertCallback(_animationTime, [this] { Close(); });
}

void PlayTitleLayer::Close() {
  // Close is public and also the sequence's callback; the flag keeps a second call from opening
  // the question twice.
  if (_closed) return;
  _closed = true;
  gameObject()->SetActive(false);
  if (_isStartImage) {
    ShowStartDialog();
    return;
  }
  GameObject* container = gameObject()->parent();
  GameObject* holder = container ? container->parent() : nullptr;
  GameObject* screen = holder ? holder->Find("Layers/PlayLayer") : nullptr;
  if (auto* play = screen ? screen->GetComponent<PlayLayer>() : nullptr)
    play->ShowQuestion();
  else
    Log::Error("PlayTitleLayer: no play screen at Layers/PlayLayer beside OverUI");
  if (Scene* s = scene()) s->Destroy(gameObject());
}

void PlayTitleLayer::ShowStartDialog() {
  if (auto* ui = UIManager::Instance()) ui->ShowDialog("StartDialog");
  if (Scene* s = scene()) s->Destroy(gameObject());
}
