/*
 * Shows one section of the content by its indexes, without touching play progress. Show checks
 * both indexes, picks the picture by section kind, scales the answer rectangle to the displayed
 * picture, writes the caption and only then turns the view on.
 */
#include "game/screens/SectionPreview.h"

#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteDataManager.h"
#include "game/screens/AnswerOverlay.h"

void SectionPreview::LoadLayoutFields(FieldReader& fields) {
  fields.ComponentRef("_picture", _picture);
  fields.RectRef("_answerRec", _answerRec);
  fields.ComponentRef("_caption", _caption);
}

bool SectionPreview::Show(int caseIndex, int sectionIndex) {
  auto* content = RemoteDataManager::Instance();
  // Without content the list is an empty temporary, so every index is refused below. The reference
  // keeps the temporary alive to the end of the method, and data and section with it.
  const auto& cases = content ? content->GetData() : std::vector<Data>{};
  if (caseIndex < 0 || caseIndex >= static_cast<int>(cases.size()) || sectionIndex < 0 ||
      sectionIndex >= static_cast<int>(cases[caseIndex].Section.size())) {
    Log::Warning("SectionPreview: no section " + std::to_string(sectionIndex) + " in case " +
                 std::to_string(caseIndex));
    return false;
  }
  const Data& data = cases[caseIndex];
  const Section& section = data.Section[sectionIndex];
  // A non-empty Correct marks a word section, which changes the picture folder, the rectangle and
  // the caption.
  bool word = !section.Correct.empty();
  auto path = word ? ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, section.QuestionImage)
                   : ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, ContentPicture::PlayPicture(data, section));
  if (_picture) {
    if (path) _picture->SetSprite(*path);
    else _picture->SetSprite(std::shared_ptr<Sprite>());
  }
  if (_answerRec) {
    // Word sections are answered on the word panel: no rectangle to show.
    _answerRec->gameObject()->SetActive(!word);
    auto sprite = _picture ? _picture->sprite() : nullptr;
    float width = sprite ? sprite->pixelSize().x : 0;
    // Displayed width over pixel width: a 1200-pixel picture shown 600 wide gives 0.5. Without a
    // sprite the scale is 1, which also avoids a division by zero.
    float m = width > 0 ? _picture->transform().size().x / width : 1.0f;
    AnswerOverlay::Place(*_answerRec, section, m);
  }
  if (_caption)
    _caption->text = data.StageName + "　第" + std::to_string(section.SectionID) + "問\n" + section.Question +
                     (word ? "\n（答え: " + section.Correct + "）" : "");
  gameObject()->SetActive(true);
  return true;
}

void SectionPreview::Hide() { gameObject()->SetActive(false); }
