/*
 * Runs the built content server as a child process over a temporary folder and checks its answers,
 * injected faults, log and exit codes from the outside. Launch and Start read the port from the
 * first line the server prints, and the requests then go to that port. Fetch uses the engine's
 * HttpClient and polls it to the end, while httplib is used directly where headers matter or a
 * control endpoint takes a POST. The server's log goes to stderr.txt, which each start through the
 * fixture empties, so a test has to read it before launching another server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/tools/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

const std::string SERVER = ZK_BINARY_DIR "/tools/content-server/content-server";
const std::string STAGES = R"({"status":{"CpeStageId":1},"data":[]})";
// The eight signature bytes followed by filler. The tests compare these bytes and do not decode
// them.
const std::string PICTURE = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'p');

// Replaces the file if it exists. The stream is a temporary, so the bytes are flushed and the file
// closed before the function returns and a request can ask for it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives an empty string when the file cannot be opened, so a missing log shows up as a failed
// search in the caller.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One running content server over a temporary content folder.
struct RunningServer {
  // Held by pointer because ChildProcess can't be copied or moved, while a RunningServer is
  // returned by value. Dropping it kills a server that is still running.
  std::unique_ptr<ChildProcess> process;
  // Stays 0 when the server did not announce its port.
  int port = 0;
  std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port) + target; }
};

struct ContentServerTest : ::testing::Test {
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("zk-content-server-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    root = dir / "content";
    WriteFile(root / "stages.json", STAGES);
    WriteFile(root / "house_ad.png", PICTURE);
    // The picture is named relative to the folder, and note is an extra field, so the house test
    // can see one rewritten and the other passed through.
    WriteFile(root / "house.json", R"({"image_url":"house_ad.png","app_url":"https://zuiketsu.example/app","note":1})");
    // Lies beside the published folder, and the link below leads to it from inside. Its text is
    // what the tests search for in answers to prove that nothing outside got out.
    WriteFile(dir / "outside.txt", "not published");
    fs::create_symlink(dir / "outside.txt", root / "link.txt");
  }
  // Runs after the test body has ended, when the servers it held as locals are already gone.
  void TearDown() override { fs::remove_all(dir); }

  // Port 0 lets the system pick a free port, so tests need no agreed number. The extra arguments
  // come after the common ones.
  RunningServer Launch(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {SERVER, "--root", root.string(), "--port", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Start(args);
  }

  RunningServer Start(const std::vector<std::string>& args, const std::string& workDir = "") {
    RunningServer s;
    s.process = std::make_unique<ChildProcess>(args, (dir / "stderr.txt").string(), ChildProcess::kInheritStdin, workDir);
    // Waits for the announcement, so the first request can't arrive before the server listens.
    std::string first = s.process->ReadLine();
    const std::string prefix = "listening 127.0.0.1:";
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // The caller then gets a server with port 0.
    EXPECT_EQ(first.rfind(prefix, 0), 0u) << "first line: " << first;
    if (first.rfind(prefix, 0) == 0) s.port = std::stoi(first.substr(prefix.size()));
    return s;
  }

  // Returns the request even when it did not finish; the test is marked as failed and the caller's
  // checks still run.
  std::shared_ptr<HttpRequest> Fetch(const std::string& url) {
    auto request = client.Get(url);
    lastFrames = PollUntilDone(client, *request);
    EXPECT_TRUE(request->isDone()) << url;
    return request;
  }

  // The result is false when no answer came, so callers test it before they read the status.
  static httplib::Result Post(const RunningServer& s, const std::string& path, const std::string& json) {
    httplib::Client control("127.0.0.1", s.port);
    return control.Post(path.c_str(), json, "application/json");
  }

  fs::path dir, root;
  HttpClient client;
  // Overwritten by each Fetch, so it describes the latest one only.
  int lastFrames = 0;
};

TEST_F(ContentServerTest, PublishesTheFolderWithContentTypesAndNothingOutsideIt) {
  RunningServer s = Launch();
  auto stages = Fetch(s.Url("/stages.json"));
  EXPECT_EQ(stages->status(), 200);
  EXPECT_EQ(stages->body(), STAGES);
  EXPECT_EQ(stages->contentType(), "application/json");
  auto picture = Fetch(s.Url("/house_ad.png"));
  EXPECT_EQ(picture->body(), PICTURE);
  EXPECT_EQ(picture->contentType(), "image/png");

  // A file that does not exist, a link that leads outside, a parent folder written in percent
  // codes, and the folder itself.
  for (const char* target : {"/missing.json", "/link.txt", "/%2e%2e/outside.txt", "/"}) {
    auto r = Fetch(s.Url(target));
    // A 404 is a complete answer, so the request has not failed; failed() is for transfers that
    // break off.
    EXPECT_FALSE(r->failed()) << target;
    EXPECT_EQ(r->status(), 404) << target;
    EXPECT_NE(r->body().find("404 Not Found"), std::string::npos) << target;
    EXPECT_EQ(r->body().find("not published"), std::string::npos) << target;
  }
}

// The browser build's site: the program files go out as their gzip copy to a client that takes
// gzip, text is compressed by the library, every answer carries an entity tag that a second
// visit revalidates for a 304, and any origin may read it.
TEST_F(ContentServerTest, ServesASiteCompressedRevalidatedAndReadableFromAnyOrigin) {
  // The explicit length keeps the leading zero byte, at which a plain C string would end.
  const std::string program = std::string("\0asm", 4) + std::string(3000, 'w');
  // Not real gzip on purpose: getting exactly this text back proves the server sent the .gz file
  // and did not compress the program itself.
  const std::string packed = "pretend-gzip-of-the-program";
  WriteFile(root / "zuiketsu.wasm", program);
  WriteFile(root / "zuiketsu.wasm.gz", packed);
  WriteFile(root / "manifest.webmanifest", R"({"name":"Zuiketsu"})");
  WriteFile(root / "page.js", std::string(4000, ';'));
  RunningServer s = Launch();
  httplib::Client http("127.0.0.1", s.port);
  // Leaves bodies as they were sent. The packed text above could not be unpacked, and the size
  // check on page.js needs the compressed length.
  http.set_decompress(false);
  // An empty body means the exact bytes are unknown, and only a size below the original 4000 is
  // asked for.
  struct Case {
    const char* path;
    const char* acceptEncoding;
    std::string type, encoding, body;
  };
  for (const Case& c : {Case{"/zuiketsu.wasm", "", "application/wasm", "", program},
                        Case{"/zuiketsu.wasm", "gzip, deflate", "application/wasm", "gzip", packed},
                        Case{"/manifest.webmanifest", "", "application/manifest+json", "", R"({"name":"Zuiketsu"})"},
                        Case{"/page.js", "gzip", "text/javascript", "gzip", ""}}) {
    httplib::Headers headers;
    if (*c.acceptEncoding) headers.emplace("Accept-Encoding", c.acceptEncoding);
    auto r = http.Get(c.path, headers);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, 200) << c.path;
    EXPECT_EQ(r->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_EQ(r->get_header_value("Content-Encoding"), c.encoding) << c.path << " " << c.acceptEncoding;
    if (c.body.empty()) {
      EXPECT_LT(r->body.size(), 4000u) << c.path << ": compressed";
    } else {
      EXPECT_EQ(r->body, c.body) << c.path << " " << c.acceptEncoding;
    }
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*") << c.path;
    EXPECT_EQ(r->get_header_value("Cache-Control"), "no-cache") << c.path;
    const std::string tag = r->get_header_value("ETag");
    ASSERT_FALSE(tag.empty()) << c.path;
    // Repeats the request with the same Accept-Encoding, since the tag belongs to that form of the
    // file.
    headers.emplace("If-None-Match", tag);
    auto again = http.Get(c.path, headers);
    ASSERT_TRUE(again) << c.path;
    EXPECT_EQ(again->status, 304) << c.path << " " << c.acceptEncoding;
    EXPECT_TRUE(again->body.empty()) << c.path;
  }
  // The plain file and its gzip copy are different versions: one's tag does not revalidate the other.
  auto plain = http.Get("/zuiketsu.wasm");
  auto gzipped = http.Get("/zuiketsu.wasm", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(plain && gzipped);
  EXPECT_NE(plain->get_header_value("ETag"), gzipped->get_header_value("ETag"));
  // A missing file and a path out of the folder stay unpublished, compressed copy or not.
  for (const char* target : {"/absent.wasm", "/%2e%2e/outside.txt", "/..%2foutside.txt"}) {
    auto r = http.Get(target, {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(r) << target;
    EXPECT_EQ(r->status, 404) << target;
    EXPECT_EQ(r->body.find("not published"), std::string::npos) << target;
  }
}

TEST_F(ContentServerTest, HouseQueryAnswersWithAnAbsolutePictureUrlOfThisServer) {
  RunningServer s = Launch();
  auto r = Fetch(s.Url("/house?func_id=1&interstitial_registration_id=abc"));
  ASSERT_EQ(r->status(), 200);
  EXPECT_EQ(r->contentType(), "application/json");
  auto answer = nlohmann::json::parse(r->body());
  // The relative name in house.json comes back with this server's address and port in front, and
  // the fetch below shows that the URL works.
  EXPECT_EQ(answer["image_url"], s.Url("/house_ad.png"));
  EXPECT_EQ(answer["app_url"], "https://zuiketsu.example/app");
  EXPECT_EQ(answer["note"], 1);
  EXPECT_EQ(Fetch(answer["image_url"].get<std::string>())->body(), PICTURE);

  // In turn: no func_id, a func_id that is not a number, and no registration id.
  for (const char* target : {"/house?interstitial_registration_id=abc", "/house?func_id=x&interstitial_registration_id=abc",
                             "/house?func_id=1"})
    EXPECT_EQ(Fetch(s.Url(target))->status(), 400) << target;

  // An absolute picture URL is passed on as written.
  WriteFile(root / "house.json", R"({"image_url":"https://img.example/a.png"})");
  // The server is still running, so this also shows that a changed house.json takes effect without
  // a restart.
  auto absolute = nlohmann::json::parse(Fetch(s.Url("/house?func_id=1&interstitial_registration_id=abc"))->body());
  EXPECT_EQ(absolute["image_url"], "https://img.example/a.png");
  EXPECT_FALSE(absolute.contains("app_url"));
}

TEST_F(ContentServerTest, QueryParametersInjectAFaultIntoThatRequest) {
  RunningServer s = Launch();
  // A dropped transfer is expected as failed with status 0, even when some bytes were sent. A 202
  // keeps the file's own body, while a 404 without __body gets an HTML page.
  struct Case {
    std::string query;
    bool failed;
    int status;
    std::string body;
  } cases[] = {
      {"__status=404", false, 404, "<!DOCTYPE html>"},
      {"__status=404&__body=<html>gone</html>", false, 404, "<html>gone</html>"},
      {"__status=202", false, 202, STAGES},
      {"__empty=1", false, 200, ""},
      {"__body=not%20json", false, 200, "not json"},
      {"__drop_after_bytes=5", true, 0, ""},
      {"__drop_after_bytes=0", true, 0, ""},
  };
  for (const auto& c : cases) {
    auto r = Fetch(s.Url("/stages.json?" + c.query));
    EXPECT_EQ(r->failed(), c.failed) << c.query;
    EXPECT_EQ(r->status(), c.status) << c.query;
    // Compares only as many characters as the row gives: for the plain 404 that is the first 15,
    // the doctype. An empty expectation would match anything, so it has a check of its own below.
    EXPECT_EQ(r->body().substr(0, c.body.size()), c.body) << c.query;
    if (c.body.empty()) {
      EXPECT_EQ(r->body(), "") << c.query;
    }
  }
  // A fault value that can't be read is answered with 400 instead of being ignored.
  EXPECT_EQ(Fetch(s.Url("/stages.json?__status=abc"))->status(), 400);

  // The late answer arrives while the client keeps polling frame after frame.
  auto late = Fetch(s.Url("/stages.json?__delay_ms=200"));
  EXPECT_EQ(late->body(), STAGES);
  EXPECT_GT(lastFrames, 10);
}

TEST_F(ContentServerTest, ControlEndpointSetsRulesPerPathThatResetClears) {
  RunningServer s = Launch();
  auto set = Post(s, "/__fault", R"({"path":"/stages.json","status":500,"times":2})");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->status, 200);
  // The picture request in between does not use up the rule: the two stages requests get 500, and
  // the third gets 200.
  EXPECT_EQ(Fetch(s.Url("/stages.json"))->status(), 500);
  EXPECT_EQ(Fetch(s.Url("/house_ad.png"))->status(), 200);
  EXPECT_EQ(Fetch(s.Url("/stages.json"))->status(), 500);
  EXPECT_EQ(Fetch(s.Url("/stages.json"))->status(), 200) << "a rule for two requests ends after two";

  ASSERT_TRUE(Post(s, "/__fault", R"({"path":"*","empty":true})"));
  ASSERT_TRUE(Post(s, "/__fault", R"({"path":"/house","drop_after_bytes":10})"));
  EXPECT_EQ(Fetch(s.Url("/house_ad.png"))->body(), "");
  EXPECT_TRUE(Fetch(s.Url("/house?func_id=1&interstitial_registration_id=a"))->failed()) << "the exact path wins";
  // A query parameter overrides the rule for one field.
  EXPECT_EQ(Fetch(s.Url("/stages.json?__empty=0"))->body(), STAGES);

  auto reset = Post(s, "/__reset", "");
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->status, 200);
  EXPECT_EQ(Fetch(s.Url("/house_ad.png"))->body(), PICTURE);

  // Not JSON, no path, a status given as text, a status below 100, a negative delay and a negative
  // count.
  for (const char* bad : {"not json", R"({"status":500})", R"({"path":"/x","status":"500"})",
                          R"({"path":"/x","status":99})", R"({"path":"/x","delay_ms":-1})", R"({"path":"/x","times":-2})"}) {
    auto r = Post(s, "/__fault", bad);
    ASSERT_TRUE(r) << bad;
    EXPECT_EQ(r->status, 400) << bad;
  }
}

TEST_F(ContentServerTest, CommandLineFaultAppliesToEveryRequestButNotTheControlEndpoint) {
  struct Case {
    std::vector<std::string> args;
    bool failed;
    int status;
    std::string body;
  } cases[] = {
      {{"--status", "404", "--body", "<html>down</html>"}, false, 404, "<html>down</html>"},
      {{"--empty"}, false, 200, ""},
      {{"--drop-after-bytes", "3"}, true, 0, ""},
      {{"--delay-ms", "100"}, false, 200, STAGES},
  };
  // Each row gets a server of its own, since the fault is fixed when it starts.
  for (const auto& c : cases) {
    RunningServer s = Launch(c.args);
    for (const char* target : {"/stages.json", "/house?func_id=1&interstitial_registration_id=a"}) {
      auto r = Fetch(s.Url(target));
      EXPECT_EQ(r->failed(), c.failed) << c.args[0] << " " << target;
      EXPECT_EQ(r->status(), c.status) << c.args[0] << " " << target;
      // Only the stages answer has a known body in every row; for /house the outcome and the
      // status are enough.
      if (target[1] == 's') {
        EXPECT_EQ(r->body(), c.body) << c.args[0];
      }
    }
    auto reset = Post(s, "/__reset", "");
    ASSERT_TRUE(reset) << c.args[0];
    EXPECT_EQ(reset->status, 200) << c.args[0];
    // A rule set at run time overrides the command line.
    ASSERT_TRUE(Post(s, "/__fault", R"({"path":"/stages.json","status":200,"empty":false,"drop_after_bytes":100000,"delay_ms":0})"));
    // The rule names no body, so the row that also sets --body is left out. The limit of 100000
    // bytes is far longer than the answer, so it cuts nothing and undoes the 3 of the command
    // line.
    if (c.args[0] != "--status") {
      EXPECT_EQ(Fetch(s.Url("/stages.json"))->body(), STAGES) << c.args[0];
    }
  }
}

TEST_F(ContentServerTest, FailRateFailsAShareOfRequestsInTheSameOrderForTheSameSeed) {
  // The fault of each request, in order, as the log names it ("" for a request that went through).
  auto faultsOf = [&](const std::string& seed) {
    RunningServer s = Launch({"--fail-rate", "0.5", "--fail-seed", seed});
    auto control = Post(s, "/__reset", "");
    EXPECT_TRUE(control && control->status == 200) << "the control endpoint is never faulted";
    // One request after the other, so the order in the log is the order in which the faults were
    // drawn.
    for (int i = 0; i < 40; ++i) Fetch(s.Url("/stages.json"));
    // Stopped before the log is read, so that all 40 lines are there.
    EXPECT_EQ(s.process->Stop(SIGTERM), 0);
    std::vector<std::string> faults;
    std::istringstream log(ReadFile(dir / "stderr.txt"));
    for (std::string line; std::getline(log, line);) {
      // Skips the line of the control request and whatever else the server writes.
      if (line.rfind("GET /stages.json ", 0) != 0) continue;
      auto at = line.find(" fault[");
      faults.push_back(at == std::string::npos ? "" : line.substr(at));
    }
    return faults;
  };
  std::vector<std::string> first = faultsOf("7");
  ASSERT_EQ(first.size(), 40u);
  int failed = 0;
  std::set<std::string> kinds;
  for (const auto& f : first) {
    if (f.empty()) continue;
    ++failed;
    // " fault[" is 7 characters long, so the kind runs from there to the equals sign: "
    // fault[status=500]" gives "status".
    kinds.insert(f.substr(7, f.find('=') - 7));
  }
  // Half of 40 is 20. The wide limits accept an uneven draw but not a rate that is ignored or
  // applied to everything.
  EXPECT_GT(failed, 8);
  EXPECT_LT(failed, 32);
  EXPECT_GE(kinds.size(), 3u) << "status, empty, drop_after_bytes and delay_ms are all drawn";
  // Compares the whole fault texts, so the values have to repeat as well as the kinds.
  EXPECT_EQ(faultsOf("7"), first);
  EXPECT_NE(faultsOf("8"), first);
}

TEST_F(ContentServerTest, LogsEachRequestAndStopsCleanlyOnSignals) {
  for (int sig : {SIGTERM, SIGINT}) {
    RunningServer s = Launch();
    Fetch(s.Url("/stages.json"));
    Fetch(s.Url("/nothing.json?__delay_ms=1"));
    // Stop gives -1 for a process the signal killed, so 0 means that the server caught it and
    // exited by itself.
    EXPECT_EQ(s.process->Stop(sig), 0) << sig;
    std::string log = ReadFile(dir / "stderr.txt");
    EXPECT_NE(log.find("GET /stages.json 200 "), std::string::npos) << log;
    EXPECT_NE(log.find("GET /nothing.json?__delay_ms=1 404 "), std::string::npos) << log;
    EXPECT_NE(log.find("fault[delay_ms=1]"), std::string::npos) << log;
  }
}

TEST_F(ContentServerTest, WithoutARootPublishesTheSampleContentFromAnyFolder) {
  // The working folder has a content/stages.json of its own holding STAGES, so a server that
  // looked relative to where it runs would fail the last comparison.
  RunningServer s = Start({SERVER, "--port", "0"}, dir.string());
  auto r = Fetch(s.Url("/stages.json"));
  EXPECT_FALSE(r->failed()) << r->error();
  EXPECT_EQ(r->status(), 200);
  EXPECT_EQ(r->body(), ReadFile(fs::path(ZK_SOURCE_DIR) / "content" / "stages.json"));
}

TEST_F(ContentServerTest, RefusesToStartWithoutItsFolderOrPort) {
  RunningServer first = Launch();
  std::string err = (dir / "err2.txt").string();
  ChildProcess busy({SERVER, "--root", root.string(), "--port", std::to_string(first.port)}, err);
  // Wait gives -2 for a process that keeps running, so 1 shows that the second server gave up on
  // the port the first one holds.
  EXPECT_EQ(busy.Wait(), 1);
  ChildProcess noRoot({SERVER, "--root", (dir / "absent").string(), "--port", "0"}, err);
  EXPECT_EQ(noRoot.Wait(), 1);
  // Both processes write to this file and each start empties it, so it holds the message of the
  // second one only.
  EXPECT_NE(ReadFile(err).find("does not exist"), std::string::npos);
}

}  // namespace
