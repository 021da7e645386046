/*
 * Finds a section by its case and section indexes, then tests a point against its answer rectangle
 * or places a debug image on it. Both uses go through FindSection, whose null result makes them do
 * nothing or answer false.
 */
#include "game/screens/IllustLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"

namespace {
const Section* FindSection(int stageId, int sectionId) {
  auto* content = RemoteDataManager::Instance();
  if (!content) return nullptr;
  const auto& cases = content->GetData();
  if (stageId < 0 || stageId >= static_cast<int>(cases.size())) return nullptr;
  const auto& sections = cases[stageId].Section;
  if (sectionId < 0 || sectionId >= static_cast<int>(sections.size())) return nullptr;
  // Points into the content's own list, so use it at once and do not keep it.
  return &sections[sectionId];
}
}  // namespace

void IllustLayer::LoadLayoutFields(FieldReader& fields) {
  fields.ComponentRef("_stageImage", _stageImage);
  fields.ComponentRef("_answerRec", _answerRec);
}

void IllustLayer::Start() {
  _touch_manager.emplace(false, Vector2{0, 0}, TouchPhase::Began);
  auto* gm = GameManager::Instance();
  isDebugMode = gm && gm->isDebugMode;
  if (_answerRec) _answerRec->gameObject()->SetActive(isDebugMode);
}

void IllustLayer::Update() {
  // The touch state exists only once Start has run.
  if (_touch_manager) _touch_manager->update();
}

void IllustLayer::SetDebugMode(int stageId, int sectionId, Vector2 /*point*/) {
  const Section* s = FindSection(stageId, sectionId);
  if (!s || !_answerRec) return;
  RectTransform& rect = _answerRec->transform();
  // Takes the section's numbers unscaled, unlike AnswerOverlay::Place.
  rect.SetPosition({float(s->AnswerX), float(s->AnswerY), 0});
  rect.SetSize({float(s->AnswerW), float(s->AnswerH)});
}

bool IllustLayer::CheckAnswer(int stageId, int sectionId, Vector2 point) const {
  const Section* s = FindSection(stageId, sectionId);
  if (!s) return false;
  // With AnswerX 100 and AnswerW 50, x = 100 hits and x = 150 misses. A width or height of zero
  // never matches.
  return s->AnswerX <= point.x && point.x < s->AnswerX + s->AnswerW && s->AnswerY <= point.y &&
         point.y < s->AnswerY + s->AnswerH;
}
