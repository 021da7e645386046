#include "game/screens/StageSelectLayer.h"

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
#include "engine/ui/Text.h"
#include "game/content/ContentPicture.h"
#include "game/content/ContentPictures.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/EndingDialog.h"
#include "game/screens/PlayEntry.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
constexpr float SELECT_SCALE = 0.47f;
constexpr float SELECT_MOVE_TIME = 0.3f;
constexpr float SELECT_TARGET_Y = 85;

void PlayClick() {
  if (auto* s = SoundManager::Instance()) s->Play("btn_click");
}

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(GameObject* go, const std::string& text, const Color& color) {
  auto* t = go ? go->GetComponent<Text>() : nullptr;
  if (!t) return;
  t->text = text;
  t->color = color;
}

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
  GameObject* select = root.Find("SelectImage");
  _selectImage = select ? select->GetComponent<Image>() : nullptr;
  GameObject* counter = root.Find("stage_text");
  _clearText = counter ? counter->GetComponent<Text>() : nullptr;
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

void StageSelectLayer::CreateList() {
  const auto* cases = Cases();
  _stageNum = cases ? static_cast<int>(cases->size()) : 0;
  GameObject* content = _contentRectTransform ? _contentRectTransform->gameObject() : nullptr;
  if (!content) return;
  for (int i = 0; i < _stageNum; ++i) {
    GameObject* item = SceneLoader::Instantiate(Listitem, content);
    if (!item) return;  // the loader logged the unknown template
    std::string name = std::to_string(i);
    item->SetName(name);
    // The content is anchored at the top of the viewport: items go down from there.
    item->transform().anchoredPosition = {0, -_itemSpacing * (static_cast<float>(i) + 0.5f)};
    SetPointerClick(CANVAS_SCROLLVIEW_PATH + name + "/Button", [this, name] { OnPointerClickBtnListItem(name); });
  }
  Vector2 size = _contentRectTransform->sizeDelta;
  _contentRectTransform->sizeDelta = {size.x, _itemSpacing * static_cast<float>(_stageNum)};
  _isFirstCreateDone = true;
  if (GameObject* placeholder = gameObject()->Find("StageItemList"))
    if (Scene* s = scene()) s->Destroy(placeholder);
}

void StageSelectLayer::Initialize() {
  LayerBase::Initialize();
  auto* gm = GameManager::Instance();
  if (gm) gm->CheckNetwork();
  if (!_isFirstCreateDone) CreateList();
  if (_selectImage) {
    _selectImage->gameObject()->SetActive(false);
    Tweens::Scale(_selectImage->transform(), Vector3{SELECT_SCALE, SELECT_SCALE, 1}, 0);
  }
  if (auto* ui = UIManager::Instance()) ui->CallbackBtnBack = [this] { OnPointerBtnBack(); };
  const auto* cases = Cases();
  _stageNum = cases ? static_cast<int>(cases->size()) : 0;
  for (int i = 0; i < _stageNum; ++i) RefreshItem(i);
  if (_clearText && gm)
    _clearText->text = std::to_string(gm->GetAllSectionClearCount()) + "/" + std::to_string(gm->GetAllStageCount());
  // Every case solved: the casebook's last page, by itself the first time, then from its button.
  if (GameObject* ending = gameObject()->Find("btn_ending")) ending->SetActive(EndingDialog::AllSolved());
  EndingDialog::OfferOnce();
}

GameObject* StageSelectLayer::ItemChild(const std::string& itemName, const std::string& child) const {
  return gameObject()->Find(CANVAS_SCROLLVIEW_PATH + itemName + "/" + child);
}

void StageSelectLayer::RefreshItem(int index) {
  const std::string name = std::to_string(index);
  if (!gameObject()->Find(CANVAS_SCROLLVIEW_PATH + name)) {
    // Items are made once: a document that grew since then has no item for this case.
    Log::Warning("StageSelectLayer: no list item for case " + name);
    return;
  }
  const Data& data = (*Cases())[static_cast<size_t>(index)];
  GameObject* lock = ItemChild(name, "Button/lock");
  GameObject* clear = ItemChild(name, "Button/clear");
  GameObject* open = ItemChild(name, "Button/open_icon");
  SetActive(lock, false);
  SetActive(clear, false);
  SetActive(open, false);

  auto path = ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, data.Illust);
  std::shared_ptr<Picture> picture = path ? Resources::LoadPicture(*path) : nullptr;
  if (!picture) Log::Warning("StageSelectLayer: no picture \"" + data.Illust + "\" for case " + name);

  std::string stageText = "Stage." + std::to_string(data.StageId);
  GameObject* image = ItemChild(name, "Button/Image");
  if (auto* raw = image ? image->GetComponent<RawImage>() : nullptr) {
    stageText = std::to_string(data.StageId);
    raw->texture = picture;
  }

  auto* gm = GameManager::Instance();
  auto record = gm && index < static_cast<int>(gm->levelSaveDataList.size())
                    ? gm->levelSaveDataList[static_cast<size_t>(index)]
                    : nullptr;
  Color color = _closeColor;
  int status = record ? record->status : static_cast<int>(StageStatus::None);
  if (status == static_cast<int>(StageStatus::Open)) {
    SetActive(open, true);
    color = _openColor;
  } else if (status == static_cast<int>(StageStatus::Clear)) {
    SetActive(clear, true);
    color = _clearColor;
  } else {
    if (record) record->status = static_cast<int>(StageStatus::Lock);
    else Log::Warning("StageSelectLayer: no progress record for case " + name + " yet; shown locked");
    SetActive(lock, true);
  }
  // A case whose pictures come with the content is shown locked until they are there, and
  // says so while they are on their way.
  ContentPictures::State pictures = ContentPictures::StateOf(data);
  if (pictures != ContentPictures::State::Ready) {
    SetActive(open, false);
    SetActive(clear, false);
    SetActive(lock, true);
    color = _closeColor;
  }
  SetText(ItemChild(name, "Button/stage_text"), stageText, color);
  SetText(ItemChild(name, "Button/title_text"),
          pictures == ContentPictures::State::Loading ? std::string(LOADING_TEXT) : data.StageName, color);
}

void StageSelectLayer::Update() {
  if (_picturesVersion == ContentPictures::version() || !_isFirstCreateDone) return;
  _picturesVersion = ContentPictures::version();
  for (int i = 0; i < _stageNum; ++i) RefreshItem(i);
}

void StageSelectLayer::OnPointerClickBtnListItem(const std::string& itemName) {
  PlayClick();
  auto* gm = GameManager::Instance();
  if (!gm) return;
  gm->SelectStageName = itemName;
  try {
    gm->SelectStageNumber = std::stoi(itemName);
  } catch (const std::exception&) {
    Log::Error("StageSelectLayer: the item name \"" + itemName + "\" is not a case index");
    return;
  }
  gm->CurrentSection = 0;
  GameObject* lock = ItemChild(itemName, "Button/lock");
  // A locked case says why it does not open (the phone build gave only the click).
  if (lock && lock->activeSelf()) {
    SystemNotice::Show(LOCKED_NOTICE);
    return;
  }

  auto* ui = UIManager::Instance();
  if (ui && ui->OverFade) {
    ui->OverFade->color.a = 0;
    ui->OverFade->SetEnabled(true);
  }
  if (_selectImage) {
    RectTransform& select = _selectImage->transform();
    if (GameObject* item = gameObject()->Find(CANVAS_SCROLLVIEW_PATH + itemName))
      select.SetPosition(item->transform().position());
    Tweens::LocalMoveX(select, 0, SELECT_MOVE_TIME);
    Tweens::LocalMoveY(select, SELECT_TARGET_Y, SELECT_MOVE_TIME);
  }
  if (ui) ui->IsHeader = false;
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
    ui->DialogDispTime = 0.5f;
    ui->ShowDialog("ConfigDialog");
  }
}
