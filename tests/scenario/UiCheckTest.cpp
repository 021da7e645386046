/*
 * Drives the game through one long walk per window size and gathers what the layout check reports
 * at each stop. Every size gets its own harness, and each step starts from the screen the step
 * before it left, so the order of the steps matters. Findings are collected as text instead of
 * failing on the spot, which lets a single run list the problems of all three sizes in one final
 * expectation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

// The real scene looked over by the driver's ui_check at three window sizes, screen by screen
// and dialog by dialog as a player reaches them: no text leaves its box or runs over another,
// no control a player sees is covered, and no dialog reaches into the banner's strip.
namespace {

std::string ContentUrl() { return std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json"; }

struct Walk {
  std::unique_ptr<GameHarness> game;
  std::vector<std::string> findings;
  std::string size;

  void Check(const std::string& where) {
    auto a = game->Do({{"cmd", "ui_check"}});
    // A fatal assertion only leaves this function: the test is marked failed, but the walk goes on
    // to its next stop.
    ASSERT_TRUE(a["ok"]) << a.dump();
    // ZK_UI_CHECK_TRACE=1 prints where the walk stands at each look.
    if (getenv("ZK_UI_CHECK_TRACE")) std::printf("%s %s: %s\n", size.c_str(), where.c_str(), (game->State()["layer"].dump() + game->State()["dialogs"].dump()).c_str());
    for (auto& f : a["findings"])
      findings.push_back(size + " " + where + ": " + f["kind"].get<std::string>() + " " + f["path"].get<std::string>() +
                         " " + f["detail"].get<std::string>());
  }
  void Key(const std::string& key, double settle = 1.0) {
    game->Do({{"cmd", "key"}, {"key", key}});
    game->Advance(settle);
  }
  void Tap(const std::string& path, double settle = 1.0) {
    game->Do({{"cmd", "tap"}, {"path", path}});
    game->Advance(settle);
  }
  // The open dialogs are read again before each press, since Escape with none open acts on the
  // screen itself: on the title it brings up the quit question. Six presses at most, so a dialog
  // that stays open cannot hang the walk.
  void CloseDialogs() {
    for (int i = 0; i < 6 && !game->State()["dialogs"].empty(); ++i) Key("Escape");
  }
  // Both indices count from 0: Play(1, 2) opens the third section of the second case.
  void Play(int caseIndex, int section) {
    game->Do({{"cmd", "call"}, {"op", "Play"}, {"case", caseIndex}, {"section", section}});
    game->Advance(5);
  }
};

TEST(UiCheck, EveryScreenAndDialogFitsAtEachWindowSize) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/stages.json");
  auto doc = nlohmann::json::parse(in);
  const auto& first = doc["data"][0]["section"][0];
  const std::string PLAY = "Canvas/Layers/PlayLayer/";
  std::vector<std::string> all;
  for (auto [w, h] : {std::pair{450, 800}, std::pair{750, 1334}, std::pair{1080, 1920}}) {
    Walk walk;
    walk.size = std::to_string(w) + "x" + std::to_string(h);
    walk.game = std::make_unique<GameHarness>(ContentUrl(), "", w, h);
    // Two frames only, so that the title is looked at before the content has arrived.
    walk.game->Frames(2);
    walk.Check("title, loading");
    ASSERT_TRUE(walk.game->FramesUntilContent());
    walk.game->Advance(1.5);
    walk.Check("title");
    walk.Key("Escape", 0.5);
    walk.Check("quit question");
    walk.Key("Escape", 0.5);
    walk.Key("Return");
    walk.Check("prologue");
    // Stops as soon as the prologue's layer is gone, so no further Return reaches the screen after
    // it.
    for (int page = 0; page < 6 && walk.game->State()["layer"] == "TutorialLayer"; ++page) walk.Key("Return");
    walk.game->Advance(4);
    walk.Check("question");
    walk.Key("Escape");
    walk.Check("question picture");
    walk.CloseDialogs();
    walk.Check("play");
    walk.Tap(PLAY + "btn_setting");
    walk.Check("settings");
    walk.CloseDialogs();
    walk.Tap(PLAY + "btn_hint");
    walk.Check("hint");
    walk.CloseDialogs();
    // The answer's position comes from the content document, so this tap solves the first section
    // wherever its rectangle lies.
    walk.game->Do({{"cmd", "tap_picture"}, {"x", first["answer_x"]}, {"y", first["answer_y"]}});
    walk.game->Advance(3);
    walk.Check("cleared");
    walk.Key("Return", 2);
    walk.Check("answer");
    walk.Tap(std::string("Canvas/Layers/NextLayer/btn_list"), 2);
    walk.CloseDialogs();
    walk.Check("case list");
    walk.Tap("Canvas/Layers/StageSelectLayer/ScrollView/Viewport/Content/2/Button", 0.5);
    walk.Check("locked case");

    walk.Play(0, 1);
    walk.CloseDialogs();
    // A point near the picture's corner, meant to fall outside the answer.
    walk.game->Do({{"cmd", "tap_picture"}, {"x", 5}, {"y", 5}});
    walk.game->Advance(3);
    walk.Check("missed");
    walk.Key("Return", 2);
    walk.Check("retry");

    walk.Play(1, 2);
    walk.CloseDialogs();
    walk.Check("word entry");
    for (int n = 1; n <= 3; ++n) walk.Tap(PLAY + "Mojiire/SelectWord/Word_" + std::to_string(n), 0.3);
    walk.game->Advance(1);
    walk.Check("word confirmation");
    walk.Key("Escape");

    walk.game->Do({{"cmd", "network"}, {"online", false}});
    walk.game->Do({{"cmd", "call"}, {"op", "CheckNetwork"}});
    walk.game->Advance(1);
    walk.Check("no-connection notice");
    walk.game->Do({{"cmd", "network"}, {"online", true}});
    walk.CloseDialogs();

    // With every case completed, the case list can offer the ending.
    for (size_t c = 0; c < doc["data"].size(); ++c)
      walk.game->Do({{"cmd", "call"}, {"op", "LevelCompleted"}, {"level", c}});
    walk.Key("Escape", 2);
    // Shown by itself once per player (the preferences of this process may have seen it):
    // else from the case list's ending button.
    if (walk.game->State()["dialogs"].empty()) walk.Tap("Canvas/Layers/StageSelectLayer/btn_ending");
    walk.Check("ending");
    // Copied out here because the walk and its game are destroyed at the end of each pass.
    all.insert(all.end(), walk.findings.begin(), walk.findings.end());
  }
  std::string report;
  for (auto& f : all) report += f + "\n";
  EXPECT_TRUE(all.empty()) << report;
}

}  // namespace
