/*
 * Shows a short text over the current scene and fades it by a countdown. Show finds the notice by
 * its object name or builds the object tree, sets the label and refills the countdown; Update
 * drains it and derives the opacity from what is left. Building and lookup share the object name
 * and the path "Plate/Text", so a rename must be made in both.
 */
#include "engine/platform/SystemNotice.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
const char* const OBJECT_NAME = "SystemNotice";

SystemNotice* Build(Scene& scene) {
  GameObject* root = scene.CreateObject(OBJECT_NAME);
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>()->sortingOrder = SystemNotice::SORTING_ORDER;
  auto* group = root->AddComponent<CanvasGroup>();
  // Starts transparent; only Update raises the alpha, once Show has set the time.
  group->alpha = 0;
  group->blocksRaycasts = false;  // a notice never takes a tap meant for the game
  GameObject* plate = root->CreateChild("Plate");
  plate->transform().anchoredPosition = {0, -448};
  plate->transform().sizeDelta = {560, 64};
  plate->AddComponent<Image>()->color = {0.06f, 0.08f, 0.14f, 0.9f};
  GameObject* label = plate->CreateChild("Text");
  label->transform().anchorMin = {0, 0};
  label->transform().anchorMax = {1, 1};
  label->transform().sizeDelta = {-32, 0};
  auto* text = label->AddComponent<Text>();
  text->fontSize = 28;
  text->alignment = TextAnchor::MiddleCenter;
  text->wrap = false;
  text->raycastTarget = false;
  return root->AddComponent<SystemNotice>();
}
}  // namespace

SystemNotice* SystemNotice::Current() {
  Scene* scene = Scene::Current();
  GameObject* root = scene ? scene->FindByName(OBJECT_NAME, true) : nullptr;
  return root ? root->GetComponent<SystemNotice>() : nullptr;
}

void SystemNotice::Show(const std::string& text) {
  Scene* scene = Scene::Current();
  if (!scene) return;
  SystemNotice* notice = Current();
  if (!notice) notice = Build(*scene);
  if (auto* label = notice->gameObject()->Find("Plate/Text")) label->GetComponent<Text>()->text = text;
  // A call while a notice is up refills the whole time, so the fade-in starts again from near
  // zero.
  notice->_left = SHOW_SECONDS;
}

const std::string& SystemNotice::text() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string none;
  auto* label = gameObject()->Find("Plate/Text");
  return label ? label->GetComponent<Text>()->text : none;
}

void SystemNotice::Update() {
  auto* group = gameObject()->GetComponent<CanvasGroup>();
  if (!group) return;
  _left = std::max(0.0f, _left - Time::unscaledDeltaTime);
  // Time since Show. With 2 s in all and 0.25 s fades, 0.1 s after the start and 0.1 s before the
  // end both give 0.1 / 0.25 = 0.4; between the fades the ratio exceeds 1 and is clamped.
  float shown = SHOW_SECONDS - _left;
  // Rises over the first fade, falls over the last; zero once the time is up.
  group->alpha = _left <= 0 ? 0 : std::clamp(std::min(shown, _left) / FADE_SECONDS, 0.0f, 1.0f);
}
