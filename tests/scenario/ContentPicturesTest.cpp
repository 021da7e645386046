#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DataDirectory.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ContentPictures.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

// A case shipped through the content alone: a 21st case whose pictures the app does not carry
// (case 2's drawings under new names) and the server has in the pictures folder beside the
// document. It plays with them, a later start without them on the server still shows the kept
// copies, a picture the game would not read leaves the case locked, and a picture changed on
// the server is fetched again.
namespace {

namespace fs = std::filesystem;

// Shows the case list scrolled to its end, where the last case (21) is: only the items in view
// and a few around them exist.
void ShowListEnd() {
  LayerManager::Instance()->SetLayer("StageSelectLayer");
  GameObject* view = LayerManager::Instance()->GetLayer("StageSelectLayer")->gameObject()->Find("ScrollView");
  view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const char* AFTER = "illust/stage/live21_after";

// Resource path of each picture of case 21 and the built-in picture its bytes are copied from.
const std::map<std::string, std::string> kPictures = {
    {"illust/stage/live21_after", "illust/stage/case02_after"},
    {"illust/stage/live21_before", "illust/stage/case02_before"},
    {"illust/question_image/live21_q1", "illust/question_image/case02_q1"},
    {"illust/question_image/live21_q2", "illust/question_image/case02_q2"},
    {"illust/question_image/live21_q3", "illust/question_image/case02_q3"},
    {"illust/answer/live21_s1", "illust/answer/case02_s1"},
    {"illust/answer/live21_s2", "illust/answer/case02_s2"},
    {"illust/answer/live21_s3", "illust/answer/case02_s3"},
};

std::string PictureBytes(const std::string& builtIn) {
  return ReadFile(GameHarness::AssetsDir() + "/" + builtIn + ".png");
}

// The sample document with case 2 copied as case 21 under the new picture names.
std::string Document() {
  auto doc = nlohmann::json::parse(ReadFile(std::string(ZK_SOURCE_DIR) + "/content/stages.json"));
  for (const char* block : {"data", "data_android"}) {
    nlohmann::json c = doc[block][1];
    c["stageId"] = 21;
    c["stageName"] = "第二十一の事件　届いた絵";
    c["illust"] = "live21_after.png";
    c["illustSub"] = "live21_before.png";
    for (size_t i = 0; i < c["section"].size(); ++i) {
      std::string n = std::to_string(i + 1);
      if (!c["section"][i]["question_image"].get<std::string>().empty())
        c["section"][i]["question_image"] = "live21_q" + n + ".png";
      c["section"][i]["answer_image"] = "live21_s" + n + ".png";
    }
    doc[block].push_back(c);
  }
  return doc.dump();
}

struct ContentPicturesTest : ::testing::Test {
  // Serves the document at /live/stages.json and case 21's pictures beside it, each with the
  // bytes given (by default the copies of case 2's).
  void Serve(ScriptedServer& server, std::map<std::string, std::string> bytes = {}) {
    server.Serve("/live/stages.json", 200, Document());
    for (const auto& [path, from] : kPictures) {
      auto it = bytes.find(path);
      server.Serve("/live/pictures/" + path + ".png", 200, it != bytes.end() ? it->second : PictureBytes(from),
                   "image/png");
    }
  }
  void Boot(ScriptedServer& server) {
    game.reset();
    log.clear();
    game = std::make_unique<GameHarness>(server.url("/live/stages.json"), data.path(), 450, 800);
    ASSERT_TRUE(game->FramesUntilContent());
    game->Do({{"cmd", "settle"}, {"timeout", 20}});
    game->Advance(1.5);
  }
  std::string PicturesOf21() { return game->State()["pictures"][20]; }
  nlohmann::json Play21() { return game->Do({{"cmd", "call"}, {"op", "Play"}, {"case", 20}, {"section", 1}}); }
  std::string Kept(const std::string& path) { return ReadFile(data.path() + "/pictures/" + path + ".png"); }

  TempDir data;
  std::unique_ptr<GameHarness> game;
  std::vector<std::string> log;  // the log lines since the last start
  int sink = Log::AddSink([this](LogLevel, const std::string& line) { log.push_back(line); });
  ~ContentPicturesTest() override { Log::RemoveSink(sink); }
};

TEST_F(ContentPicturesTest, ACaseWhosePicturesOnlyTheServerHasPlaysWithThemAndOfflineLater) {
  {
    ScriptedServer server;
    Serve(server);
    Boot(server);
    EXPECT_EQ(PicturesOf21(), "ready");
    EXPECT_TRUE(Kept(AFTER) == PictureBytes("illust/stage/case02_after"));
    EXPECT_EQ(game->State()["pictures"][0], "ready") << "built-in pictures are never fetched";
    EXPECT_FALSE(fs::exists(data.path() + "/pictures/illust/stage/case01_after.png"));
    auto played = Play21();
    ASSERT_TRUE(played["ok"]) << played.dump();
    game->Advance(6);
    auto shown = game->Do({{"cmd", "find"}, {"path", "Canvas/Layers/PlayLayer/StageImage"}});
    EXPECT_EQ(shown["picture"], AFTER);
  }
  // The next start: the document is there, its pictures are not (the picture server is down).
  ScriptedServer documentOnly;
  documentOnly.Serve("/live/stages.json", 200, Document());
  Boot(documentOnly);
  EXPECT_EQ(PicturesOf21(), "ready") << "the kept copies serve";
  auto picture = Resources::LoadPicture(AFTER);
  ASSERT_NE(picture, nullptr);
  auto builtIn = Resources::LoadPicture("illust/stage/case02_after");
  EXPECT_EQ(picture->PixelAt(300, 400), builtIn->PixelAt(300, 400));
  EXPECT_TRUE(Play21()["ok"]);
}

struct Refused {
  const char* what;
  std::string bytes;
  int status;
};

std::string Oversized() {
  // A PNG whose header claims 5000 x 5000 pixels.
  std::string png = PictureBytes("illust/stage/case02_after");
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  put(16, 5000);
  put(20, 5000);
  return png;
}

TEST_F(ContentPicturesTest, APictureTheGameWouldNotReadLeavesItsCaseLocked) {
  const std::string png = PictureBytes("illust/stage/case02_after");
  for (const Refused& r : {Refused{"oversized", Oversized(), 200},
                           Refused{"corrupt", png.substr(0, 8) + std::string(400, 'x'), 200},
                           Refused{"not a PNG", "GIF89a" + std::string(100, '\0'), 200},
                           Refused{"an error page", "<html>not found</html>", 404}}) {
    SCOPED_TRACE(r.what);
    fs::remove_all(data.path() + "/pictures");
    ScriptedServer server;
    Serve(server, {{AFTER, r.bytes}});
    if (r.status != 200) server.Serve(std::string("/live/pictures/") + AFTER + ".png", r.status, r.bytes, "text/html");
    Boot(server);
    EXPECT_EQ(PicturesOf21(), "missing");
    EXPECT_FALSE(fs::exists(data.path() + "/pictures/" + AFTER + ".png"));
    EXPECT_FALSE(Play21()["ok"]);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find(std::string("content picture ") + AFTER) != std::string::npos; }),
              1);
    ShowListEnd();
    game->Advance(1);
    auto lock = game->Do({{"cmd", "find"}, {"path", "Canvas/Layers/StageSelectLayer/ScrollView/Viewport/Content/20/Button/lock"}});
    EXPECT_TRUE(lock.value("active", false)) << "shown locked on the case list";
  }
}

TEST_F(ContentPicturesTest, TheCaseListShowsTheCaseLoadingUntilItsPicturesArrive) {
  ScriptedServer server;
  std::atomic<bool> release{false};
  // The illustration is held back until the test lets it go.
  server.server().Get(std::string("/live/pictures/") + AFTER + ".png", [&](const httplib::Request&, httplib::Response& res) {
    for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content(PictureBytes("illust/stage/case02_after"), "image/png");
  });
  Serve(server);
  game = std::make_unique<GameHarness>(server.url("/live/stages.json"), data.path(), 450, 800);
  ASSERT_TRUE(game->FramesUntilContent());
  game->Advance(1.5);
  ShowListEnd();
  game->Advance(1);
  const std::string item = "Canvas/Layers/StageSelectLayer/ScrollView/Viewport/Content/20/Button/";
  EXPECT_EQ(PicturesOf21(), "loading");
  EXPECT_EQ(game->Do({{"cmd", "find"}, {"path", item + "title_text"}})["text"], "読み込み中…");
  EXPECT_TRUE(game->Do({{"cmd", "find"}, {"path", item + "lock"}}).value("active", false));
  release = true;
  game->Do({{"cmd", "settle"}, {"timeout", 20}});
  game->Frames(2);
  EXPECT_EQ(PicturesOf21(), "ready");
  EXPECT_EQ(game->Do({{"cmd", "find"}, {"path", item + "title_text"}})["text"], "第二十一の事件　届いた絵");

  // The next start asks the server again; the kept copy serves meanwhile.
  release = false;
  game.reset();
  game = std::make_unique<GameHarness>(server.url("/live/stages.json"), data.path(), 450, 800);
  ASSERT_TRUE(game->FramesUntilContent());
  game->Advance(1.5);
  EXPECT_EQ(PicturesOf21(), "ready");
  EXPECT_TRUE(Play21()["ok"]);
  release = true;
}

TEST_F(ContentPicturesTest, APictureChangedOnTheServerIsFetchedAgain) {
  {
    ScriptedServer server;
    Serve(server);
    Boot(server);
  }
  std::string changed = PictureBytes("illust/stage/case03_after");
  ScriptedServer server;
  Serve(server, {{AFTER, changed}});
  Boot(server);
  EXPECT_TRUE(Kept(AFTER) == changed);
  EXPECT_EQ(Resources::LoadPicture(AFTER)->PixelAt(300, 400),
            Resources::LoadPicture("illust/stage/case03_after")->PixelAt(300, 400));
}

// A document naming many pictures must not start all their transfers in one frame: each frame
// starts a few, so no frame waits on the fetching. The pictures are held back, so every
// transfer started stays in flight and the growth per frame is what was started in it.
TEST_F(ContentPicturesTest, TransfersStartAFewPerFrame) {
  ScriptedServer server;
  std::atomic<bool> release{false};
  for (const auto& [path, from] : kPictures)
    server.server().Get("/live/pictures/" + path + ".png", [&, from = from](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 3000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content(PictureBytes(from), "image/png");
    });
  server.Serve("/live/stages.json", 200, Document());
  game = std::make_unique<GameHarness>(server.url("/live/stages.json"), data.path(), 450, 800);
  // From the first frame: the document's own transfer ends in the frame that accepts it.
  size_t most = 0, before = HttpClient::Instance().inFlight();
  for (int frame = 0; frame < 3000 && before < kPictures.size(); ++frame) {
    game->Frames(1);
    size_t now = HttpClient::Instance().inFlight();
    most = std::max(most, now > before ? now - before : 0);
    before = now;
  }
  // At least: on a loaded machine the start-up's own transfers (the in-house ad's) may still
  // be under way beside the pictures'.
  EXPECT_GE(before, kPictures.size()) << "every picture's transfer is under way";
  EXPECT_LE(most, ContentPictures::STARTS_PER_FRAME);
  release = true;
  game->Do({{"cmd", "settle"}, {"timeout", 20}});
  game->Frames(static_cast<int>(kPictures.size()));  // one fetched picture is checked per frame
  EXPECT_EQ(PicturesOf21(), "ready");
}

// Kept pictures no case names go after a week, or at once while the folder is over its bound;
// named ones stay.
TEST(ContentPictureCache, UnnamedPicturesGoAfterAWeekOrOverTheBound) {
  TempDir data;
  DataDirectory::SetOverride(data.path());
  auto write = [&](const std::string& path, size_t size, int daysOld) {
    fs::path file = ContentPictures::CacheDir() + "/" + path + ".png";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "p";
    fs::resize_file(file, size);  // sparse: the bound counts the size, not the blocks
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysOld));
    return file;
  };
  auto named = write("illust/stage/a", 10, 30);
  auto recent = write("illust/stage/b", 10, 1);
  auto old = write("illust/stage/c", 10, 8);
  ContentPictures::Tidy({"illust/stage/a"});
  EXPECT_TRUE(fs::exists(named));
  EXPECT_TRUE(fs::exists(recent));
  EXPECT_FALSE(fs::exists(old));

  auto big = write("illust/stage/d", ContentPictures::CACHE_LIMIT_BYTES, 2);
  ContentPictures::Tidy({"illust/stage/a"});
  EXPECT_TRUE(fs::exists(named));
  EXPECT_FALSE(fs::exists(big)) << "over the bound: unnamed ones go, oldest first";
  DataDirectory::SetOverride("");
}

}  // namespace
