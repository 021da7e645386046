#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/content/LogCapture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedServer.h"
#include "tests/tools/ChildProcess.h"

// The player's progress against damaged saves and failing surroundings. Each case runs
// the whole game twice on one data directory through the automation driver: a first run
// that meets the damage or the fault and ends with a trip to the background and a quit,
// then a second run with good content, whose progress must be the progress the player had.
namespace {

const char* const kThreeCases =
    R"({"data":[{"stageId":1,"section":[{}]},{"stageId":2,"section":[{}]},{"stageId":3,"section":[{}]}],)"
    R"("status":{},"status_android":{}})";

// Two cases cleared, hints opened, tutorial and review done, a continue point, coins.
std::string ProgressEntry(const std::string& records) {
  return R"({"last_level_completed":2,"last_section_completed":1,"is_bgm":false,"class":0,"num_coins":7,)"
         R"("level_save_data":)" +
         records +
         R"(,"is_review_done":true,"is_tutorial_played":true,"review_count":4,"hint_count":3,"tutorial":true})";
}

const char* const kRecords =
    R"([{"level_number":0,"stage_id":1,"status":2,"hint":"1,0,0,0"},)"
    R"({"level_number":1,"stage_id":2,"status":2,"hint":"0,1,0,0"},)"
    R"({"level_number":2,"stage_id":3,"status":0,"hint":"0,0,0,0"}])";

std::string SaveWith(const std::string& gameEntry) {
  return R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"game_manager":)" + gameEntry + "}";
}

std::string ProgressSave() { return SaveWith(ProgressEntry(kRecords)); }

// The progress records as the driver's state lists them.
nlohmann::json Records(std::initializer_list<std::tuple<int, int, const char*>> rows) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& [stage, status, hints] : rows) out.push_back({{"stageId", stage}, {"status", status}, {"hints", hints}});
  return out;
}

const nlohmann::json& SavedRecords() {
  static const nlohmann::json records = Records({{1, 2, "1,0,0,0"}, {2, 2, "0,1,0,0"}, {3, 0, "0,0,0,0"}});
  return records;
}

void Write(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool LogHas(const LogCapture& log, const std::string& text) {
  for (const std::string& line : log.Texts())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

size_t OpenDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// A loopback port that completes every connection in the kernel and never answers: the
// listening socket never accepts, so a request waits for an answer that does not come.
class SilentServer {
 public:
  SilentServer() {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(_fd, 4096);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
  }
  ~SilentServer() { ::close(_fd); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/stages.json"; }

 private:
  int _fd = -1;
  int _port = 0;
};

// Opens the write end of a FIFO whenever the game has been stuck opening its read end for
// a while, so a game that blocks on it comes free and the test can fail instead of hanging.
class FifoRelease {
 public:
  explicit FifoRelease(std::string path) : _path(std::move(path)) {
    ::mkfifo(_path.c_str(), 0644);
    _thread = std::thread([this] {
      auto since = std::chrono::steady_clock::now();
      while (!_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::chrono::steady_clock::now() - since < std::chrono::seconds(2)) continue;
        // Succeeds only while someone waits on the read end.
        int fd = ::open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          _released = true;
          ::close(fd);
        }
        since = std::chrono::steady_clock::now();
      }
    });
  }
  ~FifoRelease() {
    _stop = true;
    _thread.join();
  }
  bool released() const { return _released; }

 private:
  std::string _path;
  std::atomic<bool> _stop{false}, _released{false};
  std::thread _thread;
};

struct Dirs {
  TempDir data, content;
  std::string goodUrl;
  std::string firstUrl;  // the content the first run meets; goodUrl unless a case sets it
  std::unique_ptr<FifoRelease> fifo;
  std::unique_ptr<SilentServer> silent;
  std::unique_ptr<ScriptedServer> down;

  Dirs() {
    Write(content.file("stages.json"), kThreeCases);
    goodUrl = firstUrl = "file://" + content.file("stages.json");
  }
  std::string MainFile() const { return data.file("save.json"); }
  std::string BackupFile() const { return data.file("save_backup.json"); }
  void WriteBoth(const std::string& text) const {
    Write(MainFile(), text);
    Write(BackupFile(), text);
  }
  void Unreachable() {
    down = std::make_unique<ScriptedServer>();
    firstUrl = down->url("/stages.json");
    down->server().stop();
  }
};

bool RunUntilReady(GameHarness& game) {
  if (!game.FramesUntilContent()) return false;
  game.Advance(1.1);
  return game.State()["LoadDone"].get<bool>();
}

// The saved progress is all there: records, continue point, counters and flags.
void ExpectSavedProgress(const nlohmann::json& s, const nlohmann::json& records = SavedRecords(),
                         int continueCase = 2) {
  EXPECT_EQ(s["progress"], records);
  const nlohmann::json& g = s["game"];
  EXPECT_EQ(g["LastCompletedLevel"], continueCase);
  EXPECT_EQ(g["LastCompletedSection"], 1);
  EXPECT_EQ(g["KeyCount"], 7);
  EXPECT_EQ(g["HintCount"], 3);
  EXPECT_EQ(g["ReviewCount"], 4);
  EXPECT_EQ(g["IsReviewDone"], true);
  EXPECT_EQ(g["IsTutorialPlayed"], true);
  EXPECT_EQ(g["Tutorial"], true);
  EXPECT_EQ(g["IsBGM"], false);
}

TEST(OfflineStart, GoingToTheBackgroundAndQuittingBeforeTheGameIsReadyKeepThePlayersProgress) {
  Dirs d;
  d.WriteBoth(ProgressSave());
  d.Unreachable();
  {
    GameHarness game(d.firstUrl, d.data.path());
    game.Advance(2);
    ASSERT_FALSE(game.State()["LoadDone"]);
    game.Do({{"cmd", "background"}});
    game.Do({{"cmd", "foreground"}});
    game.Advance(1);
    game.Do({{"cmd", "quit"}});
  }
  // The sound settings are still written; the game's entry is the one that was read.
  EXPECT_EQ(Read(d.BackupFile()), Read(d.MainFile()));
  GameHarness game(d.goodUrl, d.data.path());
  ASSERT_TRUE(RunUntilReady(game));
  ExpectSavedProgress(game.State());
}

struct Case {
  const char* name;
  // Files and surroundings before the first run.
  std::function<void(Dirs&)> prepare;
  // What the first run does between start and the trip to the background; by default it
  // waits until the game is ready and checks that the saved progress was loaded.
  std::function<void(GameHarness&, Dirs&)> play;
  // A text the first run must have logged.
  const char* logged = nullptr;
  // The records the second run must find; the saved ones unless a case changes them.
  nlohmann::json records = SavedRecords();
  int continueCase = 2;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void ReadyWithSavedProgress(GameHarness& game, Dirs&) {
  ASSERT_TRUE(RunUntilReady(game));
  ExpectSavedProgress(game.State());
}

class SaveRobustness : public ::testing::TestWithParam<Case> {};

TEST_P(SaveRobustness, TheProgressSurvivesIntoTheNextRun) {
  const Case& c = GetParam();
  Dirs d;
  c.prepare(d);
  {
    LogCapture log;
    GameHarness game(d.firstUrl, d.data.path());
    (c.play ? c.play : ReadyWithSavedProgress)(game, d);
    if (c.logged) {
      EXPECT_TRUE(LogHas(log, c.logged)) << "not logged: " << c.logged;
    }
    game.Do({{"cmd", "background"}});
    game.Do({{"cmd", "foreground"}});
    game.Do({{"cmd", "quit"}});
  }
  if (d.fifo) {
    EXPECT_FALSE(d.fifo->released()) << "the game blocked on the FIFO";
  }
  d.fifo.reset();
  GameHarness game(d.goodUrl, d.data.path());
  ASSERT_TRUE(RunUntilReady(game));
  nlohmann::json s = game.State();
  if (c.records.is_number()) {
    // A large document: every record, and the first case cleared in the first run.
    ASSERT_EQ(s["progress"].size(), c.records.get<size_t>());
    EXPECT_EQ(s["progress"][0]["status"], 2);
    EXPECT_EQ(s["progress"][1]["status"], 0);
    EXPECT_EQ(s["progress"][2]["status"], 1);
  } else {
    ExpectSavedProgress(s, c.records, c.continueCase);
  }
}

constexpr int kLargeCaseCount = 260000;

std::string LargeDocument() {
  std::string text = R"({"data":[)";
  for (int i = 1; i <= kLargeCaseCount; ++i) {
    if (i > 1) text += ',';
    text += R"({"stageId":)" + std::to_string(i) + R"(,"section":[{}]})";
  }
  return text + R"(],"status":{},"status_android":{}})";
}

// A fresh save of the three-case document: what the game would have made of a lost file.
const char* const kFreshRecords =
    R"([{"level_number":0,"stage_id":1,"status":0,"hint":"0,0,0,0"},)"
    R"({"level_number":1,"stage_id":2,"status":1,"hint":"0,0,0,0"},)"
    R"({"level_number":2,"stage_id":3,"status":1,"hint":"0,0,0,0"}])";

// The main file damaged as given, the backup whole.
std::function<void(Dirs&)> DamagedMain(std::string main) {
  return [main](Dirs& d) {
    Write(d.MainFile(), main);
    Write(d.BackupFile(), ProgressSave());
  };
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Both files with the saved progress, the second and third records' level numbers replaced.
std::function<void(Dirs&)> Renumbered(const std::string& second, const std::string& third) {
  std::string records = Replace(kRecords, "\"level_number\":1", "\"level_number\":" + second);
  records = Replace(records, "\"level_number\":2", "\"level_number\":" + third);
  return [save = SaveWith(ProgressEntry(records))](Dirs& d) { d.WriteBoth(save); };
}

const Case kCases[] = {
    {"FlippedBitInTheGameKey", DamagedMain(Replace(ProgressSave(), "\"game_manager\"", "\"game_manageR\"")), nullptr,
     "recovered from the backup"},
    {"GameEntryOfTheWrongType", DamagedMain(SaveWith("[1,2,3]")), nullptr, "recovered from the backup"},
    {"RecordListOfTheWrongType", DamagedMain(SaveWith(ProgressEntry("\"0,1\""))), nullptr,
     "recovered from the backup"},
    {"StatusesOutOfRange", DamagedMain(Replace(ProgressSave(), "\"status\":2", "\"status\":9")), nullptr,
     "recovered from the backup"},
    {"NulByteAfterTheJson",
     DamagedMain(SaveWith(ProgressEntry(kFreshRecords)) + std::string("\0garbage", 8)), nullptr,
     "read the backup"},
    {"DuplicateLevelNumbers", Renumbered("0", "0"), nullptr, "list position"},
    {"LevelNumbersBeyondThe32BitRange", Renumbered("5000000000", "6000000000"), nullptr, "list position"},
    {"SaveOfAVeryLargeDocument",
     [](Dirs& d) {
       Write(d.content.file("large.json"), LargeDocument());
       d.goodUrl = d.firstUrl = "file://" + d.content.file("large.json");
     },
     [](GameHarness& game, Dirs&) {
       ASSERT_TRUE(RunUntilReady(game));
       game.Do({{"cmd", "call"}, {"op", "LevelCompleted"}, {"level", 0}});
     },
     nullptr, nlohmann::json(kLargeCaseCount)},
    {"MainFileCannotBeWritten",
     [](Dirs& d) {
       std::filesystem::create_directory(d.MainFile());
       Write(d.MainFile() + "/keep", "a folder where the save file belongs");
       Write(d.BackupFile(), ProgressSave());
     },
     [](GameHarness& game, Dirs& d) {
       ReadyWithSavedProgress(game, d);
       // The run's progress: the last case cleared.
       game.Do({{"cmd", "call"}, {"op", "LevelCompleted"}, {"level", 2}});
     },
     nullptr, Records({{1, 2, "1,0,0,0"}, {2, 2, "0,1,0,0"}, {3, 2, "0,0,0,0"}}),
     0},  // clearing the last case takes the continue point back to the first
    {"RetriesAgainstAServerThatNeverAnswers",
     [](Dirs& d) {
       d.WriteBoth(ProgressSave());
       d.silent = std::make_unique<SilentServer>();
       d.firstUrl = d.silent->url();
     },
     [](GameHarness& game, Dirs&) {
       game.Frames(10);
       const size_t before = OpenDescriptors();
       for (int i = 0; i < 300; ++i) {
         game.Do({{"cmd", "call"}, {"op", "GetRemoteData"}});
         game.Frames(2);
       }
       EXPECT_LE(OpenDescriptors(), before + 4) << "descriptors before the retries: " << before;
       EXPECT_FALSE(game.State()["LoadDone"]);
     }},
    {"FifoInPlaceOfTheSaveFile",
     [](Dirs& d) {
       d.fifo = std::make_unique<FifoRelease>(d.MainFile());
       Write(d.BackupFile(), ProgressSave());
     },
     nullptr, "not a regular file"},
    {"FifoAsTheContentFile",
     [](Dirs& d) {
       d.WriteBoth(ProgressSave());
       d.fifo = std::make_unique<FifoRelease>(d.content.file("fifo.json"));
       d.firstUrl = "file://" + d.content.file("fifo.json");
     },
     [](GameHarness& game, Dirs&) {
       game.Advance(2);
       EXPECT_FALSE(game.State()["LoadDone"]);
     },
     "not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveRobustness, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A game stuck anywhere must still go when told twice: the first SIGTERM asks for an
// orderly end, a second one ends the process at once.
TEST(SaveRobustnessSignals, ASecondTerminationSignalEndsTheProcessAtOnce) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    TempDir data;
    ChildProcess game({std::string(ZK_BINARY_DIR) + "/zuiketsu", "--automation", "--assets",
                       GameHarness::AssetsDir(), "--data-dir", data.path(), "--content-url", "file:///nonexistent"},
                      data.file("stderr.log"), ChildProcess::kPipeStdin);
    ASSERT_TRUE(game.started());
    game.WriteLine(R"({"cmd":"advance","frames":1})");
    ASSERT_NE(game.ReadLine(), "");
    // The driver waits for its next command and does not see the first request.
    ::kill(game.pid(), sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(game.Stop(sig, 3000), -2) << "still running after the second signal";
  }
}

}  // namespace
