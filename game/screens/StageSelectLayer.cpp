/*
 * Shows the cases through a small pool of reused items and starts the one that is tapped.
 * Initialize settles the case count, the records and the content height, then BindVisible deals
 * the rows around the view out to the pool. Scrolling calls BindVisible again for rows that
 * changed, and Update forces a full pass when the picture version moves. An item carries its case
 * index as its object name, and a tap reads that name back to fill the selection in GameManager
 * before PlayEntry takes over.
 */
#include "game/screens/StageSelectLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/SystemNotice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/sceneio/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisibleRows.h"
#include "game/content/ContentPicture.h"
#include "game/content/ContentPictures.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/EndingDialog.h"
#include "game/screens/PlayEntry.h"
#include "game/ui/ControlWiring.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
// Resting scale of the selection picture. A tap grows it from here to 2, and the next Initialize
// puts it back.
constexpr float SELECT_SCALE = 0.47f;
constexpr float SELECT_MOVE_TIME = 0.3f;
constexpr float SELECT_TARGET_Y = 85;

void PlayClick() {
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
}

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(Text* t, const std::string& text, const Color& color) {
  if (!t) return;
  t->text = text;
  t->color = color;
}

// Null without a content manager. Callers ask again each time instead of keeping the pointer, so
// they follow the current document.
const std::vector<Data>* Cases() {
  auto* content = RemoteDataManager::Instance();
  return content ? &content->GetData() : nullptr;
}
}  // namespace

void StageSelectLayer::LoadLayoutFields(FieldReader& f) {
  f.Template("Listitem", Listitem);
  f.Read("_openColor", _openColor);
  f.Read("_clearColor", _clearColor);
  f.Read("_closeColor", _closeColor);
  f.Read("_itemSpacing", _itemSpacing);
}

void StageSelectLayer::Create() {
  LayerBase::Create();
  GameObject& root = *gameObject();
  GameObject* content = root.Find("ScrollView/Viewport/Content");
  _contentRectTransform = content ? &content->transform() : nullptr;
  GameObject* viewport = root.Find("ScrollView/Viewport");
  _viewport = viewport ? &viewport->transform() : nullptr;
  GameObject* scrollView = root.Find("ScrollView");
  _scroll = scrollView ? scrollView->GetComponent<ScrollRect>() : nullptr;
  // Passing false keeps scrolling cheap: only items that receive a different case are refilled.
  if (_scroll) _scroll->onValueChanged = [this] { BindVisible(false); };
  GameObject* select = root.Find("SelectImage");
  _selectImage = select ? select->GetComponent<Image>() : nullptr;
  GameObject* counter = root.Find("stage_text");
  _clearText = counter ? counter->GetComponent<Text>() : nullptr;
  // Only reported, since the code that uses these pointers tests them first and the rest of the
  // screen keeps working.
  if (!_contentRectTransform || !_selectImage || !_clearText)
    Log::Error("StageSelectLayer: the scene lacks the list content, \"SelectImage\" or \"stage_text\"");
  SetPointerClick("btn_setting", [this] { OnPointerBtnConfig(); });
  SetPointerClick("btn_ending", [] {
    PlayClick();
    EndingDialog::Open();
  });
  SetPointerClick("btn_back", [] {
    PlayClick();
    if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("TopLayer", true);
  });
}

// _stageNum must be set before RowsAroundView, which limits the run by it. Without the list
// content the method returns before _isFirstCreateDone is set, so the next Initialize tries again.
void StageSelectLayer::CreateList() {
  const auto* cases = Cases();
  _stageNum = cases ? static_cast<int>(cases->size()) : 0;
  if (!_contentRectTransform) return;
  GrowPool(static_cast<size_t>(RowsAroundView().count));
  _isFirstCreateDone = true;
  if (GameObject* placeholder = gameObject()->Find("StageItemList"))
    if (Scene* s = scene()) s->Destroy(placeholder);
}

// The pool grows and never shrinks; BindVisible hides what it does not need. Child parts missing
// from the template stay null and are skipped when the item is filled.
void StageSelectLayer::GrowPool(size_t count) {
  GameObject* content = _contentRectTransform ? _contentRectTransform->gameObject() : nullptr;
  while (content && _items.size() < count) {
    GameObject* go = SceneLoader::Instantiate(Listitem, content);
    if (!go) return;  // the loader logged the unknown template
    ListItem item;
    item.root = go;
    item.lock = go->Find("Button/lock");
    item.clear = go->Find("Button/clear");
    item.open = go->Find("Button/open_icon");
    GameObject* stageText = go->Find("Button/stage_text");
    item.stageText = stageText ? stageText->GetComponent<Text>() : nullptr;
    GameObject* titleText = go->Find("Button/title_text");
    item.titleText = titleText ? titleText->GetComponent<Text>() : nullptr;
    GameObject* image = go->Find("Button/Image");
    item.image = image ? image->GetComponent<RawImage>() : nullptr;
    // The item is named by the case it shows at the moment of the tap.
    if (!ControlWiring::Pointer(*go, "Button", CustomClickEvent::CallbackType::PointerClick,
                                [this, go] { OnPointerClickBtnListItem(go->name()); }))
      Log::Warning("対象のUIが見つかりません.:" + std::string(CANVAS_SCROLLVIEW_PATH) + Listitem + "/Button");
    _items.push_back(item);
  }
}

VisibleRows StageSelectLayer::RowsAroundView() const {
  // Without a viewport the height of five rows is assumed, 980 units at the default spacing of
  // 196.
  float viewHeight = _viewport ? _viewport->rect().height : _itemSpacing * 5;
  float scrolled = _contentRectTransform ? _contentRectTransform->anchoredPosition.y : 0;
  // Never more rows than the document has cases (a scroll before the first entry finds none).
  const auto* cases = Cases();
  // _stageNum dates from the last entry, while the document may have changed since. Taking the
  // smaller count keeps each index valid for RefreshItem, which reads the case without a range
  // check.
  int rows = std::min(_stageNum, cases ? static_cast<int>(cases->size()) : 0);
  return VisibleRows::Of(rows, _itemSpacing, scrolled, viewHeight, MARGIN_ROWS);
}

void StageSelectLayer::BindVisible(bool all) {
  if (!_contentRectTransform) return;
  VisibleRows rows = RowsAroundView();
  GrowPool(static_cast<size_t>(rows.count));
  // The pool can be shorter than the run when the template could not be instantiated. With an
  // empty pool the loop below has no passes, so the modulo by pool is never reached.
  size_t pool = std::min(_items.size(), static_cast<size_t>(rows.count));
  // The run is stored with the length really served, because ItemFor divides by it to find the
  // slot.
  _rows = {rows.first, static_cast<int>(pool)};
  for (size_t k = 0; k < _items.size(); ++k) {
    ListItem& item = _items[k];
    if (k >= pool) {  // a document with fewer cases than before
      item.index = -1;
      item.root->SetActive(false);
      continue;
    }
    // Picks the one index in the run that equals k modulo pool. With first 7 and pool 5, slots 0
    // to 4 get 10, 11, 7, 8, 9. After scrolling one row, first is 8 and only slot 2 changes, from
    // 7 to 12, so the other items keep their content.
    int index = rows.first + static_cast<int>((k + pool - static_cast<size_t>(rows.first) % pool) % pool);
    if (!all && item.index == index) continue;
    item.root->SetActive(true);
    RefreshItem(item, index);
  }
}

// Runs on each entry. The order matters: the records are judged and the content is sized before
// BindVisible fills the items from them.
void StageSelectLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = GameManager::Instance();
  if (gm) gm->CheckNetwork();
  if (!_isFirstCreateDone) CreateList();
  if (_selectImage) {
    _selectImage->gameObject()->SetActive(false);
    // A tween of zero length, used to set the scale at once and undo the growth left by an earlier
    // tap.
    Tweens::Scale(_selectImage->transform(), Vector3{SELECT_SCALE, SELECT_SCALE, 1}, 0);
  }
  if (auto* ui = UIManager::Instance()) ui->CallbackBtnBack = [this] { OnPointerBtnBack(); };
  const auto* cases = Cases();
  // Read again because CreateList runs only once, while the document may hold a different number
  // of cases by now.
  _stageNum = cases ? static_cast<int>(cases->size()) : 0;
  // Every case's record is judged, shown or not: an unknown status becomes Lock.
  if (gm) {
    // There may be fewer records than cases; the cases beyond them are handled in RefreshItem.
    size_t judged = std::min(static_cast<size_t>(_stageNum), gm->levelSaveDataList.size());
    for (size_t i = 0; i < judged; ++i)
      if (auto& record = gm->levelSaveDataList[i];
          record && record->status != static_cast<int>(StageStatus::Open) &&
          record->status != static_cast<int>(StageStatus::Clear))
        record->status = static_cast<int>(StageStatus::Lock);
  }
  if (_contentRectTransform) {
    Vector2 size = _contentRectTransform->sizeDelta;
    // The full list height is reserved although few items exist, so the scroll range covers every
    // case: 30 cases at 196 give 5880.
    _contentRectTransform->sizeDelta = {size.x, _itemSpacing * static_cast<float>(_stageNum)};
  }
  // Everything is refilled, since progress may have changed for a case that its item already
  // shows.
  BindVisible(true);
  if (_clearText && gm)
    _clearText->text = std::to_string(gm->GetAllSectionClearCount()) + "/" + std::to_string(gm->GetAllStageCount());
  // Every case solved: the casebook's last page, by itself the first time, then from its button.
  if (GameObject* ending = gameObject()->Find("btn_ending")) ending->SetActive(EndingDialog::AllSolved());
  EndingDialog::OfferOnce();
}

StageSelectLayer::ListItem* StageSelectLayer::ItemFor(int index) {
  // This test comes before the modulo, so a negative index or an empty run does not reach it.
  if (!_rows.Holds(index)) return nullptr;
  // The same slot rule as in BindVisible: with a run of 5, case 12 sits in slot 2. The index is
  // compared afterwards in case the slot shows something else.
  ListItem& item = _items[static_cast<size_t>(index) % static_cast<size_t>(_rows.count)];
  return item.index == index ? &item : nullptr;
}

bool StageSelectLayer::IsLocked(int index) {
  // The icon is asked rather than the record, because a case waiting for its pictures shows the
  // lock even when its record says open.
  if (ListItem* item = ItemFor(index)) return item->lock && item->lock->activeSelf();
  // A case not in the made run (a call from code, not a tap) is judged by its record as an
  // item would show it.
  auto* gm = GameManager::Instance();
  if (!gm || index < 0 || index >= static_cast<int>(gm->levelSaveDataList.size())) return true;
  auto& record = gm->levelSaveDataList[static_cast<size_t>(index)];
  return !record || (record->status != static_cast<int>(StageStatus::Open) &&
                     record->status != static_cast<int>(StageStatus::Clear));
}

// Needs a valid index into the present document, which BindVisible provides through
// RowsAroundView. Everything the previous case left on the item has to be overwritten here.
void StageSelectLayer::RefreshItem(ListItem& item, int index) {
  const std::string name = std::to_string(index);
  item.index = index;
  item.root->SetName(name);
  // The content is anchored at the top of the viewport: items go down from there.
  item.root->transform().anchoredPosition = {0, -_itemSpacing * (static_cast<float>(index) + 0.5f)};
  const Data& data = (*Cases())[static_cast<size_t>(index)];
  // All three icons go off first, as a reused item may still show the state of its former case.
  SetActive(item.lock, false);
  SetActive(item.clear, false);
  SetActive(item.open, false);

  auto path = ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, data.Illust);
  std::shared_ptr<Picture> picture = path ? Resources::LoadPicture(*path) : nullptr;
  if (!picture) Log::Warning("StageSelectLayer: no picture \"" + data.Illust + "\" for case " + name);

  std::string stageText = "Stage." + std::to_string(data.StageId);
  if (item.image) {
    stageText = std::to_string(data.StageId);
    // A null picture is assigned as well, so the former case's picture does not remain on a reused
    // item.
    item.image->texture = picture;
  }

  auto* gm = GameManager::Instance();
  // A case without a record falls through to the locked branch below, with a warning instead of a
  // write.
  auto record = gm && index < static_cast<int>(gm->levelSaveDataList.size())
                    ? gm->levelSaveDataList[static_cast<size_t>(index)]
                    : nullptr;
  Color color = _closeColor;
  int status = record ? record->status : static_cast<int>(StageStatus::None);
  if (status == static_cast<int>(StageStatus::Open)) {
    SetActive(item.open, true);
    color = _openColor;
  } else if (status == static_cast<int>(StageStatus::Clear)) {
    SetActive(item.clear, true);
    color = _clearColor;
  } else {
    if (record) record->status = static_cast<int>(StageStatus::Lock);
    else Log::Warning("StageSelectLayer: no progress record for case " + name + " yet; shown locked");
    SetActive(item.lock, true);
  }
  // A case whose pictures come with the content is shown locked until they are there, and
  // says so while they are on their way.
  ContentPictures::State pictures = ContentPictures::StateOf(data);
  // Applied after the record has chosen icon and colour, and without touching the record. Once the
  // pictures are ready, the next refresh brings back the true state.
  if (pictures != ContentPictures::State::Ready) {
    SetActive(item.open, false);
    SetActive(item.clear, false);
    SetActive(item.lock, true);
    color = _closeColor;
  }
  SetText(item.stageText, stageText, color);
  // Only the loading state replaces the title; a case locked for another picture state keeps its
  // name.
  SetText(item.titleText, pictures == ContentPictures::State::Loading ? std::string(LOADING_TEXT) : data.StageName,
          color);
}

void StageSelectLayer::Update() {
  // While the list is not made the version is left unrecorded, so the change is still noticed once
  // it exists.
  if (_picturesVersion == ContentPictures::version() || !_isFirstCreateDone) return;
  // Stored before binding, so a version change caused during the refresh leads to another pass on
  // a later update.
  _picturesVersion = ContentPictures::version();
  BindVisible(true);  // the items made; the others are refreshed as they come into view
}

void StageSelectLayer::OnPointerClickBtnListItem(const std::string& itemName) {
  PlayClick();
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->SelectStageName = itemName;
  // std::stoi throws for text that does not start with a number and for values outside int; both
  // are caught here and nothing starts.
  try {
    gm->SelectStageNumber = std::stoi(itemName);
  } catch (const std::exception&) {
    Log::Error("StageSelectLayer: the item name \"" + itemName + "\" is not a case index");
    return;
  }
  gm->CurrentSection = 0;
  // A locked case says why it does not open (the phone build gave only the click).
  if (IsLocked(gm->SelectStageNumber)) {
    SystemNotice::Show(LOCKED_NOTICE);
    return;
  }

  auto* ui = UIManager::Instance();
  if (ui && ui->OverFade) {
    // Made transparent before it is enabled, so switching it on does not flash over the screen.
    ui->OverFade->color.a = 0;
    ui->OverFade->SetEnabled(true);
  }
  if (_selectImage) {
    RectTransform& select = _selectImage->transform();
    // The move starts from the tapped item. If no item shows the case, it starts from wherever the
    // picture stands.
    if (ListItem* item = ItemFor(gm->SelectStageNumber)) select.SetPosition(item->root->transform().position());
    Tweens::LocalMoveX(select, 0, SELECT_MOVE_TIME);
    Tweens::LocalMoveY(select, SELECT_TARGET_Y, SELECT_MOVE_TIME);
  }
  if (ui) ui->IsHeader = false;
  // The two moves above run on their own beside this sequence and last as long as its first step,
  // so the entry steps appended next begin when the picture has arrived. Without a picture an
  // empty interval keeps the same timing.
  auto seq = Tweens::NewSequence(*this);
  if (_selectImage) seq.Append(Tweens::Scale(_selectImage->transform(), Vector3{2, 2, 1}, SELECT_MOVE_TIME));
  else seq.AppendInterval(SELECT_MOVE_TIME);
  PlayEntry::AppendTo(seq);
  PlayEntry::SendPlayEvent();
}

void StageSelectLayer::OnPointerBtnBack() {
  PlayClick();
  if (auto* layers = LayerManager::Instance()) layers->ChangeLayer("TopLayer", false);
}

void StageSelectLayer::OnPointerBtnConfig() {
  PlayClick();
  if (auto* ui = UIManager::Instance()) {
    // Set before ShowDialog, so the value is in place when the dialog opens.
    ui->DialogDispTime = 0.5f;
    ui->ShowDialog("ConfigDialog");
  }
}
