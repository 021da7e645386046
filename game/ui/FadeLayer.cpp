/*
 * Covers a screen switch with one full-screen image. CrossFade queues cover, layer change, uncover
 * and header change as one sequence, so they run in that order. SetCover drives the same image
 * directly and leaves it enabled.
 */
#include "game/ui/FadeLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"

void FadeLayer::Create() {
  // The base call finds the canvas that FitImageToScreen below measures.
  LayerBase::Create();
  GameObject* bg = gameObject()->Find("bg");
  _bg = bg ? bg->GetComponent<Image>() : nullptr;
  if (!_bg) {
    Log::Error("FadeLayer: no image at \"bg\"; switches run without a cover");
    return;
  }
  _bg->SetEnabled(false);
  FitImageToScreen(bg->transform());
}

void FadeLayer::CrossFade(const std::string& name, bool dispHeader) {
  if (_bg) _bg->SetEnabled(true);
  if (auto* ui = UIManager::Instance()) ui->IsHeader = false;
  // Every step takes no time, so the whole switch happens in the one tween update after
  // this call: the cover never shows on a drawn frame.
  Sequence seq = Tweens::NewSequence(this);
  if (_bg) seq.Append(UiTweens::Fade(*_bg, 1, 0));
  // HeaderDispTime is set here, before the last callback assigns IsHeader.
  seq.AppendCallback([name] {
    if (auto* layers = LayerManager::Instance()) layers->SetLayer(name);
    if (auto* ui = UIManager::Instance()) ui->HeaderDispTime = 0.25f;
  });
  if (_bg) seq.Append(UiTweens::Fade(*_bg, 0, 0));
  // A local copy lets the callback capture the image pointer itself rather than this.
  Image* bg = _bg;
  seq.AppendCallback([bg, dispHeader] {
    if (bg) bg->SetEnabled(false);
    if (auto* ui = UIManager::Instance()) ui->IsHeader = dispHeader;
  });
}

void FadeLayer::SetCover(float param, float time) {
  if (!_bg) {
    Log::Error("FadeLayer.SetCover: no cover image");
    return;
  }
  _bg->SetEnabled(true);
  UiTweens::Fade(*_bg, param, time);
}
