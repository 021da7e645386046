#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/content/RemoteDataManager.h"
#include "tests/support/FaultyContentServer.h"
#include "tests/support/GameHarness.h"

// The download failures a player can meet, served by the real content server with its
// fault injection: each leaves the game without content until the offline dialog
// appears, and the dialog's retry succeeds once the server is fixed.
namespace {

struct Fault {
  const char* name;
  const char* rule;  // body of POST /__fault for /stages.json
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ContentFailure : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFailure, EndsWithTheOfflineDialogAndTheRetrySucceedsOnceFixed) {
  FaultyContentServer server(GetParam().rule);
  GameHarness game(server.url());
  bool offline = false;
  for (int i = 0; i < 1200 && !offline; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Frames(1);
    auto s = game.State();
    ASSERT_FALSE(s["contentDone"]);
    offline = !s["dialogs"].empty();
  }
  ASSERT_TRUE(offline);
  EXPECT_EQ(game.State()["dialogs"], (nlohmann::json{"OffLineDialog"}));

  ASSERT_TRUE(server.Reset());
  game.Do({{"cmd", "call"}, {"op", "GetRemoteData"}});
  ASSERT_TRUE(game.FramesUntilContent());
  game.Advance(1.1);
  auto s = game.State();
  EXPECT_TRUE(s["LoadDone"]);
  EXPECT_GT(s["progress"].size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFailure,
    ::testing::Values(Fault{"NotFoundPage", R"({"path":"/stages.json","status":404})"},
                      Fault{"EmptyBody", R"({"path":"/stages.json","empty":true})"},
                      Fault{"EmptyObject", R"({"path":"/stages.json","body":"{}"})"},
                      Fault{"NoStatus", R"({"path":"/stages.json","body":"{\"data_android\":[],\"status_android\":{}}"})"},
                      Fault{"SlowAnswer", R"({"path":"/stages.json","delay_ms":3000})"},
                      Fault{"DroppedConnection", R"({"path":"/stages.json","drop_after_bytes":40})"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
