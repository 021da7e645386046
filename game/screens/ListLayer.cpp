/*
 * Keeps the picked kind of case file here and reads the page number and its maximum from
 * UIManager, then redraws the on-screen marks from both. Create ties a click on each plate to
 * Select, and Initialize decides where back leads and hooks up the header button and the flicks.
 * Clicks and flicks change the state first and call ShowSelection last, so the marks follow the
 * new values.
 */
#include "game/screens/ListLayer.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Text.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ModelManager.h"

namespace {
struct Kind {
  UIManager::DialogType type;
  const char* plate;
  const char* title;
};
// Create and ShowSelection both walk this table. The plate string must match the name of an object
// under this screen, or that kind gets no highlight.
const Kind KINDS[] = {{UIManager::DialogType::CaseBackground, "CaseList", "事件の背景"},
                      {UIManager::DialogType::SiteCondition, "SiteList", "現場の状況"},
                      {UIManager::DialogType::Suspect, "SuspectList", "容疑者"},
                      {UIManager::DialogType::Special, "SpecialList", "特別ファイル"}};

// A null object or one without a Text is skipped, so a layout may leave out the page labels.
void SetText(GameObject* go, const std::string& text) {
  if (auto* t = go ? go->GetComponent<Text>() : nullptr) t->text = text;
}
}  // namespace

void ListLayer::LoadLayoutFields(FieldReader& f) {
  f.Objects("CaseList", CaseList);
  f.Objects("CaseLockList", CaseLockList);
  f.Objects("CaseOpenList", CaseOpenList);
  f.Objects("SiteList", SiteList);
  f.Objects("SiteLockList", SiteLockList);
  f.Objects("SiteOpenList", SiteOpenList);
  f.Objects("SuspectList", SuspectList);
  f.Objects("SuspectLockList", SuspectLockList);
  f.Objects("SuspectOpenList", SuspectOpenList);
  f.Objects("SpecialList", SpecialList);
  f.Objects("SpecialLockList", SpecialLockList);
  f.Objects("SpecialOpenList", SpecialOpenList);
}

void ListLayer::Create() {
  LayerBase::Create();
  for (const Kind& kind : KINDS) {
    // Copied out of the row so that each click handler holds its own kind by value.
    UIManager::DialogType type = kind.type;
    SetPointerClick(kind.plate, [this, type] { Select(type); });
  }
}

void ListLayer::Initialize() {
  LayerBase::Initialize();
  // Back returns to the play screen only from the play screen: from the case list (or a
  // result screen, or past the last case) there is no section waiting there to go on with.
  if (auto* layers = LayerManager::Instance(); layers && layers->PrevLayerName != "ListLayer")
    _backLayer = layers->PrevLayerName == "PlayLayer" && SectionSelected() ? "PlayLayer" : "StageSelectLayer";
  if (auto* ui = UIManager::Instance()) ui->CallbackBtnBack = [this] { OnPointerBtnBack(); };
  if (auto* model = ModelManager::Instance()) {
    model->AddGestureCallback(ModelManager::FlickDirection::Right, [this] { FlickRightCallback(); });
    model->AddGestureCallback(ModelManager::FlickDirection::Left, [this] { FlickLeftCallback(); });
  }
  ShowSelection();
}

void ListLayer::OnPointerBtnBack() {
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer(_backLayer, true);
}

// Both numbers are zero-based indexes. With 3 cases, a SelectStageNumber of 3 (the value left
// after the last case is finished) gives false, so back does not lead to a section that does not
// exist.
bool ListLayer::SectionSelected() {
  auto* gm = GameManager::Instance();
  auto* content = RemoteDataManager::Instance();
  if (!gm || !content) return false;
  const auto& cases = content->GetData();
  if (gm->SelectStageNumber < 0 || gm->SelectStageNumber >= static_cast<int>(cases.size())) return false;
  const auto& sections = cases[static_cast<size_t>(gm->SelectStageNumber)].Section;
  return gm->CurrentSection >= 0 && gm->CurrentSection < static_cast<int>(sections.size());
}

// Goes one page back and stops at page 1. FlickDialog is told the target page before NowPage
// changes: from page 3 it receives 2, and only then does NowPage become 2.
void ListLayer::FlickRightCallback() {
  auto* ui = UIManager::Instance();
  if (!ui || ui->NowPage == 1) return;
  ui->FlickDialog(_selectDialog, ModelManager::FlickDirection::Right, ui->NowPage - 1);
  ui->NowPage = ui->NowPage - 1;
  ShowSelection();
}

// The mirror of FlickRightCallback: one page forward, stopping at MaxPage.
void ListLayer::FlickLeftCallback() {
  auto* ui = UIManager::Instance();
  if (!ui || ui->NowPage == ui->MaxPage) return;
  ui->FlickDialog(_selectDialog, ModelManager::FlickDirection::Left, ui->NowPage + 1);
  ui->NowPage = ui->NowPage + 1;
  ShowSelection();
}

// Changes the kind only; the page number in UIManager stays as it was.
void ListLayer::Select(UIManager::DialogType type) {
  _selectDialog = type;
  ShowSelection();
}

void ListLayer::ShowSelection() {
  GameObject& root = *gameObject();
  for (const Kind& kind : KINDS) {
    GameObject* plate = root.Find(kind.plate);
    // Runs for each plate, not just the picked one, so the previous highlight goes off in the same
    // pass.
    if (GameObject* mark = plate ? plate->Find("selected") : nullptr) mark->SetActive(kind.type == _selectDialog);
    if (kind.type == _selectDialog) SetText(root.Find("page/txt_kind"), kind.title);
  }
  if (auto* ui = UIManager::Instance())
    SetText(root.Find("page/txt_page"), std::to_string(ui->NowPage) + " / " + std::to_string(ui->MaxPage));
}
