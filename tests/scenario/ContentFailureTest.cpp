#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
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
  const char* logged = "";  // a line the failure must leave in the log
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ContentFailure : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFailure, EndsWithTheOfflineDialogAndTheRetrySucceedsOnceFixed) {
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
  struct SinkOff {
    int id;
    ~SinkOff() { Log::RemoveSink(id); }
  } sinkOff{sink};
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
  if (*GetParam().logged) {
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find(GetParam().logged) != std::string::npos; }),
              lines.end())
        << GetParam().logged;
  }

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
                      Fault{"DroppedConnection", R"({"path":"/stages.json","drop_after_bytes":40})"},
                      // An error or redirect status is no content, whatever its body holds:
                      // the sample document itself (below 400 the server keeps it) or a
                      // document of no cases.
                      Fault{"ServiceUnavailableWithDocument",
                            R"({"path":"/stages.json","status":503,"body":"{\"data\":[],\"status\":{}}"})"},
                      Fault{"NotFoundWithDocument",
                            R"({"path":"/stages.json","status":404,"body":"{\"data\":[],\"status\":{}}"})"},
                      Fault{"ServerErrorWithDocument",
                            R"({"path":"/stages.json","status":500,"body":"{\"data\":[],\"status\":{}}"})"},
                      Fault{"RedirectWithTheDocument", R"({"path":"/stages.json","status":302})",
                            "failed with HTTP status 302"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
