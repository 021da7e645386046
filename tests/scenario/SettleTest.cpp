/*
 * Tests the driver's settle command against a local HTTP server whose handler delays its answer,
 * once briefly and once beyond the timeout. The frames and pending counts in the reply tell a
 * finished wait from an abandoned one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"

namespace {

using namespace std::chrono_literals;

nlohmann::json Settle(GameHarness& game, double timeout) { return game.Do({{"cmd", "settle"}, {"timeout", timeout}}); }

// A script that advanced a fixed time could outrun this server; settle waits for it.
TEST(Settle, RunsFramesUntilASlowDownloadIsThroughThenRunsNone) {
  ScriptedServer server;
  server.server().Get("/slow.json", [](const httplib::Request&, httplib::Response& res) {
    // Keeps the download in flight when settle starts, so it has to run frames.
    std::this_thread::sleep_for(300ms);
    res.set_content(GameHarness::MinimalDocument(), "application/json");
  });
  GameHarness game(server.url("/slow.json"));

  auto settled = Settle(game, 20);
  EXPECT_TRUE(settled["ok"]) << settled;
  EXPECT_GT(settled["frames"], 0);
  EXPECT_EQ(settled["pending"], 0);
  EXPECT_TRUE(game.State()["contentDone"]);
  game.Advance(1.0);
  EXPECT_TRUE(game.State()["LoadDone"]);

  auto idle = Settle(game, 20);
  EXPECT_EQ(idle["frames"], 0);
  EXPECT_EQ(idle["pending"], 0);
}

TEST(Settle, GivesUpAfterItsTimeOutAndReportsTheTransferStillPending) {
  std::atomic<bool> release{false};  // declared first: the server's thread reads it
  ScriptedServer server;
  server.server().Get("/held.json", [&release](const httplib::Request&, httplib::Response& res) {
    // Ends by itself after about 5 s (1000 waits of 5 ms), far beyond the 0.2 s timeout below.
    for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(5ms);
    res.status = 503;
  });
  GameHarness game(server.url("/held.json"));

  auto settled = Settle(game, 0.2);
  // A timeout still answers ok, so callers must read pending.
  EXPECT_TRUE(settled["ok"]) << settled;
  EXPECT_GT(settled["frames"], 0);
  EXPECT_EQ(settled["pending"], 1);
  EXPECT_FALSE(game.State()["contentDone"]);
  // Frees the handler before the game and server are destroyed.
  release = true;
}

}  // namespace
