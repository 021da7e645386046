#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/content/RemoteDataManager.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

// Progress made in play is on the disk before anything else happens: a game killed with
// SIGKILL on the answer screen, right after clearing a case by taps, starts again with the
// case cleared and the next one open. The first run plays in a child process, which the
// test kills with no chance to write anything more.
namespace {

const char* const kThreeCases =
    R"({"data":[{"stageId":1,"stageName":"a","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]},)"
    R"({"stageId":2,"stageName":"b","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]},)"
    R"({"stageId":3,"stageName":"c","illustSub":"case01_before.png","illust":"case01_after.png","section":[{"sectionId":1,"answer_x":120,"answer_y":400,"answer_w":80,"answer_h":60}]}],)"
    R"("status":{},"status_android":{"interstitial_count":100}})";

// Plays case 1 to its answer screen; the layer reached, or what went wrong.
std::string ClearTheFirstCase(GameHarness& game) {
  if (!game.FramesUntilContent()) return "no content";
  game.Advance(2.5);
  if (!game.Do({{"cmd", "call"}, {"op", "Play"}, {"case", 0}, {"section", 0}})["ok"]) return "Play refused";
  game.Advance(4.5);
  for (int i = 0; i < 4; ++i) {
    auto open = game.State()["dialogs"];
    if (open.empty()) break;
    game.Do({{"cmd", "tap"}, {"path", "Canvas/Dialogs/" + open.back().get<std::string>() + "/btn_close"}});
    game.Advance(0.9);
  }
  game.Advance(0.6);
  if (!game.Do({{"cmd", "tap_picture"}, {"x", 160}, {"y", 430}})["ok"]) return "no picture to tap";
  game.Advance(1.3);
  game.Do({{"cmd", "tap"}, {"path", "Canvas/Layers/ClearLayer/btn_next"}});
  game.Advance(1.5);
  return LayerManager::Instance()->LayerNanme;
}

TEST(ProgressKill, ACaseClearedJustBeforeASigkillIsClearedAtTheNextStart) {
  TempDir content, data;
  std::ofstream(content.file("stages.json")) << kThreeCases;
  const std::string url = "file://" + content.file("stages.json");

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    std::string reached;
    {
      GameHarness game(url, data.path());
      reached = ClearTheFirstCase(game);
      const char mark = reached == "NextLayer" ? 'y' : 'n';
      if (mark == 'n') std::fprintf(stderr, "first run: %s\n", reached.c_str());
      if (::write(ready[1], &mark, 1) != 1) ::_exit(2);
      if (mark == 'n') ::_exit(1);
      for (;;) ::pause();  // on the answer screen until the kill
    }
  }
  ::close(ready[1]);
  char mark = 0;
  ASSERT_EQ(::read(ready[0], &mark, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(mark, 'y') << "the first run did not reach the answer screen";
  ASSERT_TRUE(WIFSIGNALED(status));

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
