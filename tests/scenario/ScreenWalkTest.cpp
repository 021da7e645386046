#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/UiProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/ui/CustomClickEvent.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"

// A walk through the game as a player goes: the title with the in-house ad, the case list,
// the header's buttons, the case files, the play screen and its dialogs, both result
// screens with their traps and rectangles, the answer and retry screens, the answer
// video with none ready, the last case and an interstitial. After every step it asks what
// a player would: does the top surface answer (a control there takes a tap; the play
// screen takes taps once nothing covers it), does every control the screen offers lie
// uncovered, did the tap lead anywhere, did the game log an error; and every time an ad
// view comes into view (or moves) it presses it at once, as a finger already on its way
// would, and fails if that press opened the advertiser.
namespace {

const std::string LAYERS = "Canvas/Layers/";
const std::string HEADER = "Canvas/HeaderArea/Header";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Walk {
 public:
  explicit Walk(GameHarness& game) : _game(game) {}

  // Runs frames one at a time, pressing each ad view the frame it comes into view.
  void Advance(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
      _game.Frames(1);
      PressNewAds();
    }
  }
  // A player's tap on a control; the screen settles for `settle` seconds, then is checked.
  void Tap(const std::string& path, double settle = 1.0) {
    std::string before = Signature();
    auto answer = _game.Do({{"cmd", "tap"}, {"path", path}});
    if (!answer["hit"].get<bool>()) Fault("a tap on " + path + " does not reach it");
    Advance(settle);
    nlohmann::json state = Poll();
    if (Signature() == before && state["sounds"].empty()) Fault("a tap on " + path + " led nowhere");
    Check("after a tap on " + path, state);
  }
  void Do(const nlohmann::json& command, double settle = 1.0) {
    _game.Do(command);
    Advance(settle);
    Check("after " + command.dump(), Poll());
  }
  // Closes what opens over a section (review, question, question picture) as a player does.
  void CloseOverPlay() {
    for (const char* dialog : {"ReviewDialog", "QuestionDialog", "QuestionImageDialog"})
      if (Open(dialog)) Tap("Canvas/Dialogs/" + std::string(dialog) + "/btn_close", 0.9);
    Advance(0.6);
  }
  bool Open(const std::string& dialog) {
    nlohmann::json state = _game.State();
    for (auto& name : state["dialogs"])
      if (name == dialog) return true;
    return false;
  }
  std::string Layer() const { return LayerManager::Instance()->LayerNanme; }
  void Expect(bool ok, const std::string& what) {
    if (!ok) Fault(what);
  }
  void Fault(const std::string& what) { faults.push_back(_step + ": " + what); }
  void Step(const std::string& name) { _step = name; }

  std::vector<std::string> faults;
  std::vector<std::string> adsPressed;  // each ad view pressed as it came into view, with its step
  int checks = 0;

 private:
  struct Seen {
    bool visible = false;
    Rect rect;
  };

  // The ad views: each sandbox creative's card and the in-house ad's picture.
  std::vector<std::string> AdViews() const {
    std::vector<std::string> paths;
    if (GameObject* canvas = _game.probe().Resolve("AdCanvas"))
      for (auto& child : canvas->children())
        if (child->Find("body")) paths.push_back("AdCanvas/" + child->name() + "/body");
    if (_game.probe().Resolve("AdManager/AdCanvas/AdImage")) paths.push_back("AdManager/AdCanvas/AdImage");
    return paths;
  }

  void PressNewAds() {
    for (const std::string& path : AdViews()) {
      UiProbe::ObjectInfo info = _game.probe().Find(path);
      bool visible = info.exists && info.activeInHierarchy && info.alpha > 0;
      Seen& seen = _seen[path];
      bool arrived = visible && (!seen.visible || !(seen.rect == info.reference));
      seen = {visible, info.reference};
      if (!arrived || !_game.probe().Reaches(path)) continue;
      adsPressed.push_back(_step + ": " + path);
      _game.probe().PointerDown(info.reference.center());
      _game.probe().PointerUp(info.reference.center());
      _game.Frames(1);
      nlohmann::json state = Poll();
      for (auto& url : state["openedUrls"])
        Fault(path + " took a press in the frame after it came into view and opened " + url.get<std::string>());
    }
  }

  // The state, with its log and links taken in: errors are faults wherever they come.
  nlohmann::json Poll() {
    nlohmann::json state = _game.State();
    for (auto& line : state["log"])
      if (line["level"] == "error") Fault("the game logged an error: " + line["text"].get<std::string>());
    _last = state;
    return state;
  }

  // What a player sees change: the screen, the dialogs, the system dialog, the header,
  // the ads on screen and whether the play screen takes taps.
  std::string Signature() {
    nlohmann::json s = _game.State();
    for (auto& line : s["log"])
      if (line["level"] == "error") Fault("the game logged an error: " + line["text"].get<std::string>());
    nlohmann::json ads = nlohmann::json::array();
    for (auto& a : s["ads"])
      if (a["visible"].get<bool>()) ads.push_back(a.value("slot", "") + a["format"].get<std::string>());
    nlohmann::json dialogs = nlohmann::json::object();
    for (auto& [name, d] : s["dialogStates"].items()) dialogs[name] = d["state"];
    nlohmann::json sig = {s["layer"], dialogs, s["systemDialog"], s["header"]["state"], ads,
                          s.value("isPlaying", false), s["play"]["slots"]};
    return sig.dump();
  }

  // The controls (anything with a click handler) under an object, active and not inside
  // a scrolled list (whose items may lie outside the viewport).
  void Controls(GameObject* root, const std::string& path, std::vector<std::string>& out) const {
    if (!root->activeInHierarchy()) return;
    if (root->GetComponent<ScrollRect>()) return;
    if (root->GetComponent<CustomClickEvent>() || root->GetComponent<Button>()) out.push_back(path);
    for (auto& child : root->children()) Controls(child.get(), path + "/" + child->name(), out);
  }

  bool AnyReaches(const std::string& rootPath) {
    GameObject* root = _game.probe().Resolve(rootPath);
    std::vector<std::string> controls;
    if (root) Controls(root, rootPath, controls);
    for (const std::string& c : controls)
      if (_game.probe().Reaches(c)) return true;
    return false;
  }

  void Check(const std::string& step, const nlohmann::json& state) {
    ++checks;
    std::string saved = _step;
    _step += " (" + step + ")";
    if (!state["systemDialog"].is_null()) {
      Expect(_game.probe().Reaches("SystemDialog/panel/card/btn_yes"), "the system dialog's button takes no tap");
    } else if (GameObject* full = FullScreenAd()) {
      Expect(AnyReaches("AdCanvas/" + full->name()), "the full-screen ad has no control that takes a tap");
    } else if (!state["dialogs"].empty()) {
      std::string top = state["dialogs"].back();
      // A dialog on its way in is looked at once it is in place.
      if (state["dialogStates"][top]["state"] == "sliding") {
        _step = saved;
        return;
      }
      Expect(AnyReaches("Canvas/Dialogs/" + top), "the dialog " + top + " has no control that takes a tap");
    } else {
      CheckLayer(state);
    }
    _step = saved;
  }

  GameObject* FullScreenAd() const {
    for (const char* name : {"Interstitial", "Rewarded"})
      if (GameObject* go = _game.probe().Resolve(std::string("AdCanvas/") + name); go && go->activeInHierarchy())
        return go;
    return nullptr;
  }

  void CheckLayer(const nlohmann::json& state) {
    std::string layer = state["layer"];
    std::string trap = LAYERS + layer + "/Trap";
    if (GameObject* t = _game.probe().Resolve(trap); t && t->activeInHierarchy()) {
      Expect(_game.probe().Reaches(trap + "/btn_close"), "the trap pop-up's close takes no tap");
      return;
    }
    // A presentation (the title's, or the answer mark's 1.2 s) holds taps on purpose; the
    // screen is looked at again once it is over.
    for (const char* holder : {"/TouchBlock", "/AnswerIcon"})
      if (GameObject* block = _game.probe().Resolve(LAYERS + layer + holder); block && block->activeInHierarchy()) return;
    std::vector<std::string> controls;
    if (GameObject* root = _game.probe().Resolve(LAYERS + layer)) Controls(root, LAYERS + layer, controls);
    if (state["header"]["state"] == "shown")
      if (GameObject* header = _game.probe().Resolve(HEADER)) Controls(header, HEADER, controls);
    if (controls.empty()) Fault("the screen " + layer + " offers no control");
    for (const std::string& c : controls) {
      GameObject* hit = nullptr;
      // The trap rectangle is put over the result screen's next on purpose.
      if (!_game.probe().Reaches(c, &hit) && !(hit && IsTrapRectangle(hit)))
        Fault(c + " is covered by " + (hit ? hit->Path() : std::string("nothing that takes a tap")));
    }
    if (layer == "PlayLayer")
      Expect(state.value("isPlaying", false), "the play screen takes no taps with nothing over it");
  }

  static bool IsTrapRectangle(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent()) {
      const std::string& n = g->name();
      if (n.rfind("Rectangle-", 0) == 0 && n.size() > 7 && n.compare(n.size() - 7, 7, "-center") == 0) return true;
    }
    return false;
  }

  GameHarness& _game;
  std::map<std::string, Seen> _seen;
  nlohmann::json _last;
  std::string _step = "start";
};

struct ScreenWalk : ::testing::Test {
  void SetUp() override {
    server.Serve("/house", 200,
                 R"({"image_url":")" + server.url("/ad.png") + R"(","app_url":"https://zuiketsu.example/app"})");
    server.Serve("/ad.png", 200, ReadFile(std::string(ZK_SOURCE_DIR) + "/content/house_ad.png"), "image/png");
    GameHarness::nextAdUrl = server.url("/house");
    game = std::make_unique<GameHarness>(std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json", "", 450,
                                         800);
    walk = std::make_unique<Walk>(*game);
  }
  void TearDown() override { GameHarness::nextAdUrl.clear(); }
  GameManager& gm() { return *GameManager::Instance(); }
  Status& status() { return const_cast<Status&>(*RemoteDataManager::Instance()->GetStatus()); }
  const std::vector<Data>& cases() { return RemoteDataManager::Instance()->GetData(); }
  // Frames with a little real time between them, until the in-house ad has come and gone
  // its way (its transfers need real time) and the game is ready.
  void StartUp() {
    for (int i = 0; i < 3000 && !(gm().LoadDone && !AdPending()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      walk->Advance(1.0 / 60);
    }
  }
  bool AdPending() {
    nlohmann::json state = game->State();
    for (auto& a : state["ads"])
      if (a["format"] == "house") return a["phase"] == "requested" || a["phase"] == "downloading";
    return false;
  }

  ScriptedServer server;
  std::unique_ptr<GameHarness> game;
  std::unique_ptr<Walk> walk;
};

TEST_F(ScreenWalk, EveryScreenAnswersAndNoAdTakesAPressMeantForTheGame) {
  Walk& w = *walk;
  w.Step("title");
  StartUp();
  w.Advance(1.5);
  if (game->probe().Find("AdManager/AdCanvas/AdImage/btn_close").activeInHierarchy)
    w.Tap("AdManager/AdCanvas/AdImage/btn_close", 1.5);
  // One trap slot and one rectangle slot, a trap every third result screen after 1.5 s,
  // no interstitial until asked for.
  Status& s = status();
  s.TrapCount = 3;
  s.TrapTime = 1.5f;
  s.TrapOn = 1;
  s.RectangleOn = 1;
  s.InterstitialCount = 100;
  s.AdmobRatio1 = s.TrapAdmobRatio1 = 100;
  s.AdmobRatio2 = s.AdmobRatio3 = s.AdmobRatio4 = s.AdmobRatio5 = s.AdgRatio = s.FiveRatio = 0;
  s.TrapAdmobRatio2 = s.TrapAdmobRatio3 = s.TrapAdmobRatio4 = s.TrapAdmobRatio5 = s.TrapAdgRatio = s.TrapFiveRatio = 0;

  w.Step("prologue");
  w.Tap(LAYERS + "TopLayer/btn_start", 0.5);
  for (int i = 0; i < 4 && w.Layer() == "TutorialLayer"; ++i) w.Tap(LAYERS + "TutorialLayer/Button", 1.4);
  w.Advance(3.6);
  w.CloseOverPlay();

  w.Step("case list");
  w.Tap(LAYERS + "PlayLayer/btn_back");
  w.Expect(w.Layer() == "StageSelectLayer", "the play screen's back leads to " + w.Layer());
  w.Step("case files from the case list");
  w.Tap(HEADER + "/btn_list");
  w.Tap(HEADER + "/btn_back");
  w.Expect(w.Layer() == "StageSelectLayer", "back from the case files leads to " + w.Layer());
  if (w.Layer() != "StageSelectLayer") w.Tap(LAYERS + "PlayLayer/btn_back");
  w.Step("the header on the case list");
  w.Tap(HEADER + "/btn_config", 1.0);
  w.Tap("Canvas/Dialogs/ConfigDialog/btn_close", 1.0);
  w.Tap(HEADER + "/btn_special");
  w.Tap(HEADER + "/bg_key/Button");

  w.Step("play");
  w.Tap(LAYERS + "StageSelectLayer/ScrollView/Viewport/Content/0/Button", 5.0);
  w.CloseOverPlay();
  for (const char* dialog : {"HintDialog", "QuestionDialog"}) {
    w.Tap(LAYERS + "PlayLayer/" + (std::string(dialog) == "HintDialog" ? "btn_hint" : "btn_question"), 1.0);
    w.Tap("Canvas/Dialogs/" + std::string(dialog) + "/btn_close", 1.0);
  }
  w.CloseOverPlay();
  w.Step("case files from the play screen");
  w.Tap(HEADER + "/btn_list");
  w.Tap(HEADER + "/btn_back");
  w.Expect(w.Layer() == "PlayLayer", "back from the case files leads to " + w.Layer());

  w.Step("an answer, then back at once");
  const Section& first = cases()[0].Section[0];
  w.Do({{"cmd", "tap_picture"}, {"x", first.AnswerX}, {"y", first.AnswerY}}, 0.3);
  w.Tap(LAYERS + "PlayLayer/btn_back", 2.0);
  w.Expect(w.Layer() == "StageSelectLayer", "leaving the play screen after an answer ends on " + w.Layer());

  w.Step("a miss with a trap due, next twice");
  w.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 0}}, 5);
  w.CloseOverPlay();
  gm().TrapCount = 2;
  w.Do({{"cmd", "tap_picture"}, {"x", 5}, {"y", 5}}, 1.3);
  w.Tap(LAYERS + "MissLayer/btn_next", 0.1);
  w.Advance(2);
  if (game->probe().Find(LAYERS + "MissLayer/Trap/btn_close").activeInHierarchy)
    w.Tap(LAYERS + "MissLayer/Trap/btn_close", 0.6);
  w.Tap(LAYERS + "MissLayer/btn_next", 1.0);
  w.Expect(w.Layer() == "RetryLayer", "next on the missed screen leads to " + w.Layer());

  w.Step("the answer video with none ready");
  game->Do({{"cmd", "ads"}, {"format", "rewarded"}, {"fill", false}});
  game->Do({{"cmd", "ad_call"}, {"op", "ShowRewardedAd"}, {"rewardStatus", 0}});
  w.Advance(1);
  w.Tap("AdCanvas/Rewarded/btn_close", 1.0);
  w.Tap(LAYERS + "RetryLayer/btn_answer", 0.5);
  w.Tap("SystemDialog/panel/card/btn_yes", 1.0);
  w.Expect(!game->State()["systemDialog"].is_null(), "a yes to the answer video with none ready tells nothing");
  if (!game->State()["systemDialog"].is_null()) w.Tap("SystemDialog/panel/card/btn_yes", 0.5);

  w.Step("retry");
  w.Tap(LAYERS + "RetryLayer/btn_retry", 1.2);
  w.CloseOverPlay();
  w.Tap(LAYERS + "PlayLayer/btn_setting", 1.0);
  w.Tap("Canvas/Dialogs/ConfigDialog/btn_close", 1.1);

  w.Step("the right answer, cleared, answer screen");
  w.Do({{"cmd", "tap_picture"}, {"x", first.AnswerX}, {"y", first.AnswerY}}, 1.3);
  w.Advance(2);
  if (game->probe().Find(LAYERS + "ClearLayer/Trap/btn_close").activeInHierarchy) {
    w.Tap(LAYERS + "ClearLayer/Trap/btn_close", 0.6);
    w.Tap(LAYERS + "ClearLayer/Trap/btn_close", 0.6);
  }
  w.Tap(LAYERS + "ClearLayer/btn_next", 1.5);
  w.Tap(LAYERS + "NextLayer/btn_share", 1.5);
  w.Tap(LAYERS + "NextLayer/btn_list", 1.0);
  w.Expect(w.Layer() == "StageSelectLayer", "the answer screen's list leads to " + w.Layer());

  w.Step("the case's before picture on its second section");
  w.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 1}}, 5);
  w.CloseOverPlay();
  if (game->probe().Find(LAYERS + "PlayLayer/btn_pora").activeInHierarchy) {
    w.Tap(LAYERS + "PlayLayer/btn_pora", 1.0);
    w.Tap("Canvas/Dialogs/PoraDialog/btn_close", 1.1);
  }

  w.Step("a word answer, its confirmation cancelled");
  for (size_t c = 0; c < cases().size(); ++c)
    for (size_t n = 0; n < cases()[c].Section.size(); ++n) {
      if (cases()[c].Section[n].Correct.empty()) continue;
      w.Do({{"cmd", "call"}, {"op", "Play"}, {"case", c}, {"section", n}}, 5);
      w.CloseOverPlay();
      for (int tile = 1; tile <= 10 && !w.Open("MojiSelectionDialog"); ++tile)
        w.Tap(LAYERS + "PlayLayer/Mojiire/SelectWord/Word_" + std::to_string(tile), 0.2);
      w.Advance(0.6);
      if (w.Open("MojiSelectionDialog")) w.Tap("Canvas/Dialogs/MojiSelectionDialog/summary/btn_close", 0.6);
      c = cases().size() - 1;  // one word section is enough
      break;
    }

  w.Step("offline");
  game->Do({{"cmd", "network"}, {"online", false}});
  w.Tap(LAYERS + "PlayLayer/btn_back", 1.0);
  w.Expect(w.Open("NetworkDialog"), "offline, the case list shows no notice");
  // The notice's close asks again: back online, it stays closed.
  game->Do({{"cmd", "network"}, {"online", true}});
  if (w.Open("NetworkDialog")) w.Tap("Canvas/Dialogs/NetworkDialog/btn_close", 1.0);

  w.Step("after the last case");
  int last = static_cast<int>(cases().size()) - 1;
  int lastSection = static_cast<int>(cases()[last].Section.size()) - 1;
  const Section& end = cases()[last].Section[lastSection];
  w.Do({{"cmd", "call"}, {"op", "Play"}, {"case", last}, {"section", lastSection}}, 5);
  w.CloseOverPlay();
  if (end.Correct.empty()) {
    w.Do({{"cmd", "tap_picture"}, {"x", end.AnswerX}, {"y", end.AnswerY}}, 1.3);
    w.Advance(2);
    if (game->probe().Find(LAYERS + "ClearLayer/Trap/btn_close").activeInHierarchy) {
      w.Tap(LAYERS + "ClearLayer/Trap/btn_close", 0.6);
      w.Tap(LAYERS + "ClearLayer/Trap/btn_close", 0.6);
    }
    w.Tap(LAYERS + "ClearLayer/btn_next", 1.5);
    w.Tap(HEADER + "/btn_list");
    w.Tap(HEADER + "/btn_back", 2.0);
    w.Expect(w.Layer() != "PlayLayer", "back from the case files after the last case leads to a play screen");
  }

  w.Step("an interstitial");
  w.Do({{"cmd", "ad_call"}, {"op", "ShowInterstitial"}}, 0.6);
  if (game->probe().Find("AdCanvas/Interstitial/btn_close").activeInHierarchy)
    w.Tap("AdCanvas/Interstitial/btn_close", 1.0);

  std::cout << "walk: " << w.checks << " screens checked; ads pressed as they came into view:";
  for (const std::string& a : w.adsPressed) std::cout << "\n  " << a;
  std::cout << "\n";
  std::string all;
  for (const std::string& f : w.faults) all += "\n  " + f;
  EXPECT_TRUE(w.faults.empty()) << w.faults.size() << " faults:" << all;
}

}  // namespace
