/*
 * Checks how downloaded content makes the game ready, and what happens when the download is slow,
 * rejected or impossible. Most tests start a GameHarness on a file URL or a ScriptedServer, step
 * frames, then read a State() snapshot or the static fields of RemoteDataManager. Game time moves
 * only with the frames, but an HTTP transfer needs real time, so the tests that wait for a log
 * line or a new model sleep between frames.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/content/RemoteDataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"

namespace {

// Matches any part of a log line, so callers pass the shortest text that tells the outcomes apart.
bool LogHas(const nlohmann::json& state, const std::string& text) {
  for (auto& l : state["log"])
    if (l["text"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST(Readiness, ContentFromAFileUrlMakesTheGameReadyAtTheCheckAboutOneSecondAfterStartUp) {
  TempDir content;
  std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
  GameHarness game("file://" + content.file("stages.json"));

  game.Frames(1);  // start-up: the first check finds no content yet
  auto s = game.State();
  EXPECT_FALSE(s["LoadDone"]);
  EXPECT_EQ(s["getRemoteCount"], 1);
  EXPECT_TRUE(s["contentDone"]);

  // At 60 frames a second this makes 59 frames since start-up, just under the second before the
  // next check. The two frames after it bring the total to 61 and carry the game past that check.
  game.Frames(58);
  EXPECT_FALSE(game.State()["LoadDone"]);
  game.Frames(2);
  s = game.State();
  EXPECT_TRUE(s["LoadDone"]);
  EXPECT_TRUE(s["dialogs"].empty());
  // Weights 100 for slot 1 and trap slot 1 set up exactly those two.
  EXPECT_EQ(s["adSlotsSetUp"], (nlohmann::json{"RectangleManager", "TrapRectangleManager"}));
}

TEST(Readiness, UnreachableContentGivesSixChecksThenTheOfflineDialogAndNoSeventhUntilRetry) {
  ScriptedServer down;  // a port that answers nothing once stopped
  std::string url = down.url("/stages.json");
  down.server().stop();
  GameHarness game(url);

  game.Frames(1);
  EXPECT_EQ(game.State()["getRemoteCount"], 1);
  // Checks come one second apart: the first on frame 1, four more in these 4 s. The next 1.1 s
  // cover the sixth, which sets the count back to 0 and opens the dialog.
  game.Advance(4.0);
  EXPECT_EQ(game.State()["getRemoteCount"], 5);
  game.Advance(1.1);
  auto s = game.State();
  EXPECT_EQ(s["getRemoteCount"], 0);
  EXPECT_EQ(s["dialogs"], (nlohmann::json{"OffLineDialog"}));
  EXPECT_FALSE(s["LoadDone"]);
  // Ten seconds would be room for ten more checks, so a count still at 0 shows that polling has
  // stopped.
  game.Advance(10);
  s = game.State();
  EXPECT_EQ(s["getRemoteCount"], 0);

  game.Do({{"cmd", "call"}, {"op", "GetRemoteData"}});
  game.Advance(1.05);
  EXPECT_EQ(game.State()["getRemoteCount"], 1);
}

// One server answer that must not be taken as content: the HTTP status, the body and its content
// type, with a name that becomes part of the test name.
struct BadBody {
  const char* name;
  int status;
  std::string body;
  const char* type;
};

// Printed by name, so the test names stay the same from run to run.
void PrintTo(const BadBody& b, std::ostream* os) { *os << b.name; }

class RejectedDocument : public ::testing::TestWithParam<BadBody> {};

// Waits for either outcome. "S3 Download" is the start of both the success and the failure line,
// so a wrong outcome ends the loop at once and fails on the expectations instead of running
// through all 2000 rounds.
TEST_P(RejectedDocument, LeavesDoneFalseWithoutATransportError) {
  const BadBody& b = GetParam();
  ScriptedServer server;
  server.Serve("/stages.json", b.status, b.body, b.type);
  GameHarness game(server.url("/stages.json"));
  for (int i = 0; i < 2000; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // real transfers need real time
    game.Frames(1);
    auto s = game.State();
    if (LogHas(s, "not accepted") || LogHas(s, "S3 Download")) {
      EXPECT_FALSE(s["contentDone"]);
      EXPECT_FALSE(LogHas(s, "S3 Download Failure"));
      EXPECT_FALSE(LogHas(s, "S3 Download Success"));
      return;
    }
  }
  FAIL() << "the download never ended";
}

// The last argument names each case after its BadBody. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RejectedDocument,
    ::testing::Values(BadBody{"html404", 404, "<html><body>Not Found</body></html>", "text/html"},
                      BadBody{"empty", 200, "", "application/json"},
                      BadBody{"emptyObject", 200, "{}", "application/json"},
                      BadBody{"noStatus", 200, R"({"data_android":[],"status_android":{}})", "application/json"}),
    [](const auto& info) { return info.param.name; });

TEST(Readiness, ASecondAcceptedDownloadReplacesTheModelAndKeepsDone) {
  ScriptedServer server;
  server.Serve("/stages.json", 200, GameHarness::MinimalDocument());
  GameHarness game(server.url("/stages.json"));
  ASSERT_TRUE(game.FramesUntilContent());
  game.Advance(1.0);
  ASSERT_TRUE(game.State()["LoadDone"]);
  auto first = RemoteDataManager::remoteData;
  std::string two = GameHarness::MinimalDocument();
  // 13 is the length of the searched text, quotes and colon included. If the minimal document
  // stops containing it, find gives npos and replace throws, so the test cannot pass on an
  // unchanged document.
  two.replace(two.find("\"prologue\":\"\""), 13, "\"prologue\":\"two\"");
  server.Serve("/stages.json", 200, two);
  game.Do({{"cmd", "call"}, {"op", "GetRemoteData"}});
  // The pointer changes when the new model is put in place, which makes it the signal to stop
  // waiting; done is already true from the first download.
  for (int i = 0; i < 2000 && RemoteDataManager::remoteData == first; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    game.Frames(1);
  }
  EXPECT_TRUE(RemoteDataManager::done);
  ASSERT_NE(RemoteDataManager::remoteData, first);
  EXPECT_EQ(RemoteDataManager::remoteData->Prologue, "two");
}

// The body is decoded as UTF-8 text: bad bytes in a case's texts become U+FFFD instead of
// costing the whole document, and the document gets one log line for all of them.
TEST(Readiness, InvalidUtf8InTheContentIsReplacedAndLoggedOnce) {
  std::string doc = GameHarness::MinimalDocument();
  doc.replace(doc.find("\"stageName\":\"\""), 14, "\"stageName\":\"事件\xFF一\"");
  // Neither C0 nor AF can begin a UTF-8 character, so each becomes its own U+FFFD: two marks
  // before the question mark. Together with the FF above, three bad bytes in two texts must still
  // give one log line.
  doc.replace(doc.find("\"question\":\"\""), 13, "\"question\":\"\xC0\xAF?\"");
  ScriptedServer server;
  server.Serve("/stages.json", 200, doc);
  GameHarness game(server.url("/stages.json"));
  ASSERT_TRUE(game.FramesUntilContent());
  const Data& first = RemoteDataManager::Instance()->GetData().at(0);
  EXPECT_EQ(first.StageName, "事件\uFFFD一");
  EXPECT_EQ(first.Section.at(0).Question, "\uFFFD\uFFFD?");
  int lines = 0;
  const nlohmann::json state = game.State();
  for (auto& l : state["log"])
    if (l["text"].get<std::string>().find("invalid UTF-8") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST(Readiness, ASlowServerDoesNotStallTheFrameLoop) {
  ScriptedServer server;
  // The handler sleeps on the server's side for 3 s of real time, so the 120 frames have to finish
  // sooner than that for the check on contentDone to mean anything.
  server.server().Get("/stages.json", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    res.set_content(GameHarness::MinimalDocument(), "application/json");
  });
  GameHarness game(server.url("/stages.json"));
  // 120 frames run while the server is still thinking: had any frame waited for the
  // answer, the document would be in by the end of them.
  game.Frames(120);
  EXPECT_FALSE(game.State()["contentDone"]);
  EXPECT_EQ(game.State()["frame"], 120);
  EXPECT_TRUE(game.FramesUntilContent());
}

}  // namespace

namespace {
// The second answer is "{}", one of the bodies rejected above. On a first download it leaves done
// false; here done must stay true and remoteData must still point at the same accepted model.
TEST(Readiness, ARetryThatBringsBackAnUnusableDocumentKeepsTheAcceptedOne) {
  ScriptedServer server;
  server.Serve("/stages.json", 200, GameHarness::MinimalDocument());
  GameHarness game(server.url("/stages.json"));
  ASSERT_TRUE(game.FramesUntilContent());
  auto accepted = RemoteDataManager::remoteData;
  server.Serve("/stages.json", 200, "{}");
  game.State();
  game.Do({{"cmd", "call"}, {"op", "GetRemoteData"}});
  bool ended = false;
  for (int i = 0; i < 2000 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    game.Frames(1);
    ended = LogHas(game.State(), "not accepted");
  }
  ASSERT_TRUE(ended);
  EXPECT_TRUE(RemoteDataManager::done);
  EXPECT_EQ(RemoteDataManager::remoteData, accepted);
}
}  // namespace
