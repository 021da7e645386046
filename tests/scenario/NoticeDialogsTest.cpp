#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/FaultyContentServer.h"
#include "tests/support/GameHarness.h"

// The two notices a player meets without a connection: the no-connection notice, which
// comes back 0.1 s after each close while the device stays offline, and the offline notice,
// whose close downloads the content again.
namespace {

bool NoticeOpen(GameHarness& game, const char* name) {
  auto state = game.State();
  for (auto& d : state["dialogs"])
    if (d == name) return true;
  return false;
}

TEST(NoticeDialogs, TheNoConnectionNoticeReturnsAfterEachCloseUntilTheDeviceIsOnline) {
  GameHarness game(std::string("file://") + ZK_SOURCE_DIR + "/content/stages.json", "", 450, 800);
  ASSERT_TRUE(game.FramesUntilContent());
  game.Advance(1.5);
  game.Do({{"cmd", "network"}, {"online", false}});
  game.Do({{"cmd", "call"}, {"op", "CheckNetwork"}});
  game.Advance(0.15);
  ASSERT_TRUE(NoticeOpen(game, "NetworkDialog"));
  EXPECT_FLOAT_EQ(game.State()["dialogDispTime"].get<float>(), 0.01f);
  // The close, the retry button below the text and the Enter key all try again.
  for (int close = 0; close < 3; ++close) {
    if (close == 2)
      ASSERT_EQ(game.Do({{"cmd", "key"}, {"key", "Return"}})["pressed"], "Canvas/Dialogs/NetworkDialog/btn_retry");
    else
      ASSERT_TRUE(game.Do({{"cmd", "tap"}, {"path", close ? "Canvas/Dialogs/NetworkDialog/btn_retry"
                                                          : "Canvas/Dialogs/NetworkDialog/btn_close"}})["hit"]);
    EXPECT_FALSE(NoticeOpen(game, "NetworkDialog")) << close;
    game.Advance(0.05);
    EXPECT_FALSE(NoticeOpen(game, "NetworkDialog")) << close;
    game.Advance(0.07);
    EXPECT_TRUE(NoticeOpen(game, "NetworkDialog")) << close;
    game.Advance(0.1);
  }
  game.Do({{"cmd", "network"}, {"online", true}});
  ASSERT_TRUE(game.Do({{"cmd", "tap"}, {"path", "Canvas/Dialogs/NetworkDialog/btn_close"}})["hit"]);
  game.Advance(0.5);
  EXPECT_FALSE(NoticeOpen(game, "NetworkDialog"));
  EXPECT_FALSE(game.State()["overFade"]["enabled"]);
}

TEST(NoticeDialogs, TheOfflineNoticesCloseDownloadsAgainAndSucceedsOnceTheServerIsBack) {
  FaultyContentServer server(R"({"path":"/stages.json","status":503})");
  GameHarness game(server.url(), "", 450, 800);
  // Real transfers need real time between the frames.
  auto untilNotice = [&game] {
    for (int i = 0; i < 1200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game.Frames(1);
      if (NoticeOpen(game, "OffLineDialog")) {
        game.Advance(0.5);  // the panel slides in from below the canvas, where taps hit nothing
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(untilNotice());

  // Closed while the server still fails: the retries run out and the notice is back.
  ASSERT_TRUE(game.Do({{"cmd", "tap"}, {"path", "Canvas/Dialogs/OffLineDialog/btn_close"}})["hit"]);
  EXPECT_FALSE(NoticeOpen(game, "OffLineDialog"));
  ASSERT_TRUE(untilNotice());
  EXPECT_FALSE(game.State()["contentDone"]);

  ASSERT_TRUE(server.Reset());
  ASSERT_TRUE(game.Do({{"cmd", "tap"}, {"path", "Canvas/Dialogs/OffLineDialog/btn_retry"}})["hit"]);
  ASSERT_TRUE(game.FramesUntilContent());
  game.Advance(1.1);
  auto s = game.State();
  EXPECT_TRUE(s["LoadDone"]);
  EXPECT_FALSE(NoticeOpen(game, "OffLineDialog"));
}

}  // namespace
