#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/RemoteDataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"
#include "tests/tools/ChildProcess.h"

// Progress made in play is on the disk before anything else happens: a game killed with
// SIGKILL on the answer screen, right after clearing a case by taps, starts again with the
// case cleared and the next one open. The first run is the game's own program under its
// automation protocol, which the test kills.
namespace {

const char* const kThreeCases =
    R"({"data":[{"stageId":1,"stageName":"a","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]},)"
    R"({"stageId":2,"stageName":"b","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]},)"
    R"({"stageId":3,"stageName":"c","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]}],)"
    R"("status":{},"status_android":{"interstitial_count":100}})";

// One command to the game through its automation protocol; the answer, or null when none came.
nlohmann::json Do(ChildProcess& game, const nlohmann::json& command) {
  if (!game.WriteLine(command.dump())) return nullptr;
  const std::string line = game.ReadLine(30000);
  return line.empty() ? nlohmann::json() : nlohmann::json::parse(line, nullptr, false);
}

// Plays case 1 to its answer screen by taps; the screen reached, or what went wrong.
std::string ClearTheFirstCase(ChildProcess& game) {
  bool ready = false;
  for (int i = 0; i < 60 && !ready; ++i) {
    Do(game, {{"cmd", "settle"}, {"timeout", 10}});
    Do(game, {{"cmd", "advance"}, {"seconds", 0.5}});
    ready = Do(game, {{"cmd", "state"}})["LoadDone"] == true;
  }
  if (!ready) return "never ready";
  Do(game, {{"cmd", "advance"}, {"seconds", 2.5}});
  if (Do(game, {{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 0}})["ok"] != true) return "Play refused";
  Do(game, {{"cmd", "advance"}, {"seconds", 4.5}});
  for (int i = 0; i < 4; ++i) {
    const nlohmann::json open = Do(game, {{"cmd", "state"}})["dialogs"];
    if (!open.is_array() || open.empty()) break;
    Do(game, {{"cmd", "tap"}, {"path", "Canvas/Dialogs/" + open.back().get<std::string>() + "/btn_close"}});
    Do(game, {{"cmd", "advance"}, {"seconds", 0.9}});
  }
  Do(game, {{"cmd", "advance"}, {"seconds", 0.6}});
  if (Do(game, {{"cmd", "tap_picture"}, {"x", 160}, {"y", 430}})["ok"] != true) return "no picture to tap";
  Do(game, {{"cmd", "advance"}, {"seconds", 1.3}});
  Do(game, {{"cmd", "tap"}, {"path", "Canvas/Layers/ClearLayer/btn_next"}});
  Do(game, {{"cmd", "advance"}, {"seconds", 1.5}});
  const nlohmann::json layer = Do(game, {{"cmd", "state"}})["layer"];
  return layer.is_string() ? layer.get<std::string>() : "no state";
}

TEST(ProgressKill, ACaseClearedJustBeforeASigkillIsClearedAtTheNextStart) {
  TempDir content, data;
  std::ofstream(content.file("stages.json")) << kThreeCases;
  const std::string url = "file://" + content.file("stages.json");
  {
    ChildProcess game({std::string(ZK_BINARY_DIR) + "/zuiketsu", "--automation", "--assets", GameHarness::AssetsDir(),
                       "--data-dir", data.path(), "--content-url", url, "--ad-url", GameHarness::NO_AD_SERVER},
                      data.file("first-run.log"), ChildProcess::kPipeStdin);
    ASSERT_TRUE(game.started());
    ASSERT_EQ(ClearTheFirstCase(game), "NextLayer");
    // On the answer screen, with no chance to write anything more.
    EXPECT_EQ(game.Stop(SIGKILL), -1);
  }

  RemoteDataManager::ResetStatics();
  GameHarness again(url, data.path());
  ASSERT_TRUE(again.FramesUntilContent());
  again.Advance(1.1);
  const nlohmann::json s = again.State();
  ASSERT_EQ(s["progress"].size(), 3u);
  EXPECT_EQ(s["progress"][0]["status"], 2);  // cleared
  EXPECT_EQ(s["progress"][1]["status"], 0);  // open
  EXPECT_EQ(s["progress"][2]["status"], 1);  // locked
  EXPECT_EQ(s["game"]["LastCompletedLevel"], 1);
}

}  // namespace
