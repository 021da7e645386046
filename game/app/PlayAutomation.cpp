/*
 * Reports the play screen to the automation driver as JSON and steers it by command.
 * RegisterPlayAutomation hands the driver a state provider and the tap_picture command, while
 * CallPlay is a separate entry that works on the managers directly. The game objects are looked up
 * afresh on each call, so no pointer to the scene is kept between commands. The state provider
 * copes with a play screen that is not there by reporting less; the two operations throw instead,
 * with the reason as the message.
 */
#include "game/content/ContentPictures.h"
#include "game/app/PlayAutomation.h"

#include <climits>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandArgs.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiWalk.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/screens/PlayLayer.h"
#include "game/screens/WordController.h"
#include "game/ui/LayerManager.h"

namespace {
// Null when there is no layer manager or it holds no layer of this name. The count test comes
// first because at() would throw on an unknown key.
PlayLayer* Play() {
  auto* layers = LayerManager::InstanceOrNull();
  if (!layers || !layers->layers().count("PlayLayer")) return nullptr;
  return layers->layers().at("PlayLayer")->GetComponent<PlayLayer>();
}

nlohmann::json Point(Vector2 p) { return {{"x", p.x}, {"y", p.y}}; }

// The on-screen rectangle of an object in reference coordinates (top-left, y down).
bool ReferenceRect(const GameObject* go, Rect& out) {
  // False, with out left untouched, when the object is null, has no root canvas or has no UI node.
  UiNode n;
  Canvas* canvas = go ? Canvas::RootOf(go) : nullptr;
  if (!canvas || !UiWalk::NodeOf(go, n)) return false;
  // The canvas rectangle has y pointing up, so its top-left corner is x with yMax. Only that
  // corner is converted; width and height are carried over as they are.
  Vector2 tl = canvas->CanvasToReference({n.rect.x, n.rect.yMax()});
  out = {tl.x, tl.y, n.rect.width, n.rect.height};
  return true;
}

// The haptics count is reported in every case, the remaining entries only when both the play
// screen and the game manager exist, so a reader of the state has to allow for absent keys.
void AddPlayState(nlohmann::json& s) {
  PlayLayer* play = Play();
  auto* gm = GameManager::InstanceOrNull();
  nlohmann::json p = {{"haptics", Haptics::callCount()}};
  if (play && gm) {
    p["case"] = gm->SelectStageNumber;
    p["section"] = gm->CurrentSection;
    p["reviewCount"] = play->reviewCount();
    p["wordPanel"] = play->_mojiObj && play->_mojiObj->activeInHierarchy();
    p["illustration"] = play->_stageImageObj && play->_stageImageObj->activeInHierarchy();
    nlohmann::json slots = nlohmann::json::array(), tiles = nlohmann::json::array();
    // Inactive slots are left out, so the length of this list is the number of slots in use. The
    // tiles below are listed whether active or not, each with its used flag.
    for (GameObject* slot : play->GetMojiAnswerList())
      if (slot->activeSelf()) slots.push_back(slot->GetComponent<WordController>()->GetWord());
    for (GameObject* tile : play->GetMojiSelectList()) {
      auto* w = tile->GetComponent<WordController>();
      tiles.push_back({{"word", w->GetWord()}, {"used", w->isOff()}});
    }
    p["slots"] = slots;
    p["tiles"] = tiles;
    // The mark is given as its centre point. A hidden mark gives an explicit null, which sets it
    // apart from a state without a play screen, where the key is absent.
    Rect mark;
    if (play->_answerIcon && play->_answerIcon->activeInHierarchy() && ReferenceRect(play->_answerIcon, mark))
      p["answerMark"] = Point(mark.center());
    else
      p["answerMark"] = nullptr;
    if (play->_stageImageMaterial) p["effectAmount"] = play->_stageImageMaterial->GetFloat("_EffectAmount");
    if (play->_stageImageObj) p["illustrationScale"] = play->_stageImageObj->transform().localScale.x;
  }
  s["play"] = p;
}

// Converts a picture pixel to a point on the screen and lets the driver's own tap_at do the tap.
// Returns the reference point that was tapped.
nlohmann::json TapPicture(AutomationDriver& driver, const nlohmann::json& c) {
  PlayLayer* play = Play();
  Image* image = play ? play->_stageImage : nullptr;
  if (!image || !image->gameObject()->activeInHierarchy()) throw std::runtime_error("no illustration is shown");
  auto sprite = image->sprite();
  // An image without a sprite gets a zero size here. The check below turns that into an error,
  // which also keeps the scaling from dividing by zero.
  Vector2 px = sprite ? sprite->pixelSize() : Vector2{};
  Rect shown;
  if (px.x <= 0 || px.y <= 0 || !ReferenceRect(image->gameObject(), shown))
    throw std::runtime_error("the illustration has no picture");
  // Each axis is scaled by shown size over picture size. For a picture 800 pixels wide drawn 400
  // wide from x = 40, pixel 200 lands at 40 + 200 * 400 / 800 = 140.
  Vector2 at = CommandArgs::Point(c);  // picture pixels from the top-left
  // Onto the rectangle as it is drawn now.
  Vector2 ref{shown.x + at.x * shown.width / px.x, shown.y + at.y * shown.height / px.y};
  // An answer without an ok entry counts as a failure, and the driver's error text is passed on as
  // the exception's message.
  nlohmann::json answer = driver.Execute({{"cmd", "tap_at"}, {"x", ref.x}, {"y", ref.y}});
  if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", std::string("tap_at failed")));
  return Point(ref);
}
}  // namespace

void RegisterPlayAutomation(AutomationDriver& driver) {
  // The tap_picture handler holds a reference to the driver, so the driver has to outlive the
  // registered command.
  driver.AddStateProvider(AddPlayState);
  driver.AddCommand("tap_picture", [&driver](const nlohmann::json& c) { return TapPicture(driver, c); });
}

nlohmann::json CallPlay(AutomationDriver& driver, const nlohmann::json& c) {
  auto* gm = GameManager::Instance();
  auto* layers = LayerManager::Instance();
  auto* content = RemoteDataManager::Instance();
  if (!gm || !layers || !content || !gm->LoadDone) throw std::runtime_error("the game is not ready");
  int stage = CommandArgs::Int(c, "case", 0, INT_MAX);
  int section = CommandArgs::Int(c, "section", 0, INT_MAX, 0);
  const auto& cases = content->GetData();
  // The stage is tested before it indexes the case list, so the order of these conditions matters.
  // The checks stand ahead of the first change to the game, and a refused call leaves the
  // selection and the layer as they were.
  if (stage < 0 || stage >= static_cast<int>(cases.size()) || section < 0 ||
      section >= static_cast<int>(cases[stage].Section.size()))
    throw std::invalid_argument("no such case or section");
  if (!ContentPictures::CasePlayable(stage)) throw std::runtime_error("the case's pictures are not there (see \"pictures\" in state)");
  // A case is chosen on the case list: entering from there gives the title presentation.
  if (layers->LayerNanme != "StageSelectLayer") layers->SetLayer("StageSelectLayer");
  // Name and number hold the same index, one as text, and are set together. They are written
  // before PreInitialize so that the play screen is prepared with the new selection in place.
  gm->SelectStageName = std::to_string(stage);
  gm->SelectStageNumber = stage;
  gm->CurrentSection = section;
  layers->PreInitialize("PlayLayer");
  // Six steps make up the 0.1 s at 60 steps a second. The time passes between preparing the play
  // screen and switching to it.
  driver.app().Advance(6);  // the case list waits 0.1 s before it switches
  gm->IsRetry = false;
  layers->SetLayer("PlayLayer");
  return nlohmann::json::object();
}
