/*
 * Connects the game to the automation driver: one large state provider, one layout check and the
 * general commands, with the ads, play, results and house parts registered alongside. The state is
 * gathered from the managers that exist at that moment, so keys can be absent early in a run.
 * Commands act on the live game and report bad input or a missing object by throwing.
 */
#include "game/content/ContentPictures.h"
#include "game/app/GameAutomation.h"

#include <algorithm>
#include <climits>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandArgs.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWalk.h"
#include "game/app/AdsAutomation.h"
#include "game/app/HouseAutomation.h"
#include "game/app/PlayAutomation.h"
#include "game/app/ResultsAutomation.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/screens/SectionPreview.h"
#include "game/ui/DialogBase.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
// Where a panel stands: not yet opened (its object hidden), in place, parked below the
// screen, or on its way between the two.
const char* PanelState(GameObject* go, float shownY, float parkedY) {
  // An inactive parent also makes the panel hidden, whatever its position. The comparisons below
  // are exact: a panel even slightly off both resting heights is reported as sliding.
  if (!go->activeInHierarchy()) return "hidden";
  float y = go->transform().localPosition().y;
  if (y == shownY) return "shown";
  if (y == parkedY) return "parked";
  return "sliding";
}

// The screen framework's part of the state: open dialogs in opening order, every
// panel's position, the header, the shared dimming image and the particle effects.
void AddScreenState(nlohmann::json& s) {
  // Without a UIManager the lists of dialogs and panels are still written, but empty, while the
  // header, dimming and display time keys are left out.
  auto* ui = UIManager::InstanceOrNull();
  // The opening stamp comes first in the pair so that the sort below orders by it; equal stamps
  // fall back to the name.
  std::vector<std::pair<long, std::string>> open;
  nlohmann::json panels = nlohmann::json::object();
  if (ui) {
    for (auto& [name, go] : ui->dialogs()) {
      DialogBase* d = UIManager::DialogComponent(go, name);
      if (d && d->isOpen()) open.emplace_back(d->openedAt(), name);
      // Every dialog gets an entry here, open or not, while the "dialogs" list holds just the open
      // ones.
      panels[name] = {{"state", PanelState(go, DialogBase::SHOWN_Y, DialogBase::PARKED_Y)},
                      {"y", go->transform().localPosition().y}};
    }
    // The trap pop-up is not taken from the dialogs map, so it has a panel entry but never counts
    // among the open dialogs.
    if (GameObject* trap = ui->trapDialog())
      panels["TrapDialog"] = {{"state", PanelState(trap, DialogBase::SHOWN_Y, DialogBase::PARKED_Y)},
                              {"y", trap->transform().localPosition().y}};
    if (GameObject* header = ui->header()) {
      float y = header->transform().localPosition().y;
      // The header has two resting heights of its own besides the parked one. Here "hidden" means
      // its hidden height, not an inactive object as it does for the panels.
      const char* state = y == UIManager::HEADER_SHOWN_Y    ? "shown"
                          : y == UIManager::HEADER_HIDDEN_Y ? "hidden"
                          : y == DialogBase::PARKED_Y       ? "parked"
                                                            : "sliding";
      s["header"] = {{"state", state}, {"y", y}};
    }
    if (Image* fade = ui->OverFade) s["overFade"] = {{"enabled", fade->enabled()}, {"alpha", fade->color.a}};
    s["headerDispTime"] = ui->HeaderDispTime;
    s["dialogDispTime"] = ui->DialogDispTime;
  }
  std::sort(open.begin(), open.end());
  std::vector<std::string> names;
  for (auto& [at, name] : open) names.push_back(name);
  s["dialogs"] = names;
  s["dialogStates"] = panels;
  if (auto* particles = ParticleManager::InstanceOrNull()) s["particles"] = particles->playingCount();
}
}  // namespace

namespace {
// The bottom 100 reference units are the banner's strip, over every screen while the banner
// is wanted: a dialog's panel in place must end above it.
void CheckDialogsAboveTheBanner(nlohmann::json& findings) {
  // In reference units y grows downwards, so the strip runs from 1234 to 1334.
  constexpr float BANNER_TOP = 1334 - 100;
  auto* ui = UIManager::InstanceOrNull();
  if (!ui) return;
  for (auto& [name, go] : ui->dialogs()) {
    DialogBase* d = UIManager::DialogComponent(go, name);
    // A dialog still sliding is skipped, since its panel crosses the strip on its way from below
    // the screen.
    if (!d || !d->isOpen() || go->transform().localPosition().y != DialogBase::SHOWN_Y) continue;
    // The panel: the dialog's own picture, else its first child's.
    GameObject* panel = go->GetComponent<Image>() ? go : nullptr;
    // Looks at direct children only and keeps the first active one that has a picture; later ones
    // do not replace it.
    for (const auto& child : go->children())
      if (!panel && child->activeSelf() && child->GetComponent<Image>()) panel = child.get();
    UiNode n;
    if (!panel || !UiWalk::NodeOf(panel, n)) continue;
    Canvas* canvas = Canvas::RootOf(panel);
    // The rectangle's y is its lower edge on the canvas, and the conversion turns it into a
    // distance from the top. With the half unit of tolerance, a panel ending at 1234.3 passes and
    // one ending at 1240 is reported.
    float bottom = canvas->CanvasToReference({n.rect.x, n.rect.y}).y;
    if (bottom > BANNER_TOP + 0.5f)
      findings.push_back({{"kind", "dialog-under-banner"},
                          {"path", panel->Path()},
                          {"detail", "the panel reaches reference y " + std::to_string(int(bottom)) +
                                         ", into the banner's strip from " + std::to_string(int(BANNER_TOP))}});
  }
}
}  // namespace

// The driver is kept by reference in the "call" handler, so it must outlive the registered
// commands.
void RegisterGameAutomation(AutomationDriver& driver) {
  RegisterAdsAutomation(driver);
  driver.AddCheckRule(CheckDialogsAboveTheBanner);
  driver.AddStateProvider([](nlohmann::json& s) {
    auto* gm = GameManager::InstanceOrNull();
    auto* layers = LayerManager::InstanceOrNull();
    s["layer"] = layers ? layers->LayerNanme : "";
    s["prevLayer"] = layers ? layers->PrevLayerName : "";
    AddScreenState(s);
    s["contentDone"] = RemoteDataManager::done;
    s["analytics"] = Analytics::TakeRecent();
    nlohmann::json sounds = nlohmann::json::array();
    for (auto& p : SoundManager::TakeRecentPlays())
      sounds.push_back({{"id", p.id},
                        {"group", p.type == SoundType::Music ? "Music" : "SoundEffect"},
                        {"looped", p.loop},
                        {"delay", p.playDelay}});
    s["sounds"] = sounds;
    // The keys above are reported even before the game manager exists. Everything below, including
    // the pictures, is absent until then, so a tester should wait for "LoadDone" to appear as well
    // as to be true.
    if (!gm) return;
    s["LoadDone"] = gm->LoadDone;
    s["getRemoteCount"] = gm->getRemoteCount;
    s["isPlaying"] = gm->isPlaying;
    s["game"] = {
        {"SelectStageNumber", gm->SelectStageNumber},
        {"SelectStageName", gm->SelectStageName},
        {"CurrentSection", gm->CurrentSection},
        {"LastCompletedLevel", gm->LastCompletedLevel},
        {"LastCompletedSection", gm->LastCompletedSection},
        {"IsBGM", gm->IsBGM},
        {"Class", gm->Class},
        {"KeyCount", gm->KeyCount},
        {"NumCoins", gm->NumCoins},
        {"HintCount", gm->HintCount},
        {"ReviewCount", gm->ReviewCount},
        {"IsReviewDone", gm->IsReviewDone},
        {"IsTutorialPlayed", gm->IsTutorialPlayed},
        {"Tutorial", gm->Tutorial},
        {"IsFirstOpen", gm->IsFirstOpen},
        {"IsRetry", gm->IsRetry},
        {"IsNext", gm->IsNext},
        {"RewardStatus", gm->RewardStatus},
        {"InterstitialCount", gm->InterstitialCount},
        {"TrapCount", gm->TrapCount},
        {"QATrapCount", gm->QATrapCount},
        {"CurrentRectangle", gm->CurrentRectangle},
        {"CurrentTrapRectangle", gm->CurrentTrapRectangle},
    };
    nlohmann::json records = nlohmann::json::array();
    // Null records are skipped, so a position in this list need not be the case index; match
    // entries by stageId.
    for (auto& r : gm->levelSaveDataList)
      if (r) records.push_back({{"stageId", r->stageId}, {"status", r->status}, {"hints", r->hints}});
    s["progress"] = records;
    // Whether each case's pictures are there (those that come with the content may still load).
    nlohmann::json pictures = nlohmann::json::array();
    // Each case adds exactly one entry in content order, so here the position is the case index.
    // The list is empty while there is no content manager.
    if (auto* content = RemoteDataManager::InstanceOrNull())
      for (const Data& d : content->GetData()) {
        ContentPictures::State state = ContentPictures::StateOf(d);
        pictures.push_back(state == ContentPictures::State::Ready     ? "ready"
                           : state == ContentPictures::State::Loading ? "loading"
                                                                      : "missing");
      }
    s["pictures"] = pictures;
  });
  driver.AddCommand("preview_section", [](const nlohmann::json& c) -> nlohmann::json {
    Scene* scene = Scene::Current();
    auto* preview = scene ? scene->FindObjectOfType<SectionPreview>(true) : nullptr;
    if (!preview) throw std::runtime_error("the scene has no SectionPreview");
    // Hiding is handled first, so "case" and "section" are not needed with it.
    if (c.value("hide", false)) {
      preview->Hide();
      return nlohmann::json::object();
    }
    // Only negative numbers are ruled out by the range. Whether the case and section exist is left
    // to Show, whose false becomes the error below.
    int stage = CommandArgs::Int(c, "case", 0, INT_MAX);
    if (!preview->Show(stage, CommandArgs::Int(c, "section", 0, INT_MAX)))
      throw std::invalid_argument("no such case or section");
    return nlohmann::json::object();
  });
  driver.AddCommand("network", [](const nlohmann::json& c) -> nlohmann::json {
    // Both values set an override: false makes the game see no network, and true makes it see one
    // whatever the device reports. A command without "online" throws and changes nothing.
    Reachability::SetOverride(c.at("online").get<bool>());
    return nlohmann::json::object();
  });
  RegisterPlayAutomation(driver);
  RegisterResultsAutomation(driver);
  driver.AddCommand("call", [&driver](const nlohmann::json& c) -> nlohmann::json {
    // Game operations a tester may trigger directly (the hidden control, the offline retry).
    std::string op = c.at("op").get<std::string>();
    auto* gm = GameManager::Instance();
    if (!gm) throw std::runtime_error("no GameManager");
    // These operations return nothing and fall through to the empty answer at the end; Play and
    // LevelCompleted return an answer of their own.
    if (op == "GetRemoteData") gm->GetRemoteData();
    else if (op == "SetDebugMode") gm->SetDebugMode();
    else if (op == "CheckNetwork") gm->CheckNetwork();
    else if (op == "Play") return CallPlay(driver, c);
    else if (op == "LevelCompleted") {
      // Only a case the content has: the operation selects the case after it.
      int cases = static_cast<int>(RemoteDataManager::Instance()->GetData().size());
      // Checked first because the upper limit below is cases - 1, which would be -1 for empty
      // content and leave no valid level. With 12 cases, levels 0 to 11 are accepted.
      if (cases == 0) throw std::runtime_error("the content has no cases yet");
      return {{"result", gm->LevelCompleted(CommandArgs::Int(c, "level", 0, cases - 1))}};
    }
    else throw std::invalid_argument("unknown op " + op);
    return nlohmann::json::object();
  });
  RegisterHouseAutomation(driver);
}
