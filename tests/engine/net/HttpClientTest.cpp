/*
 * Exercises HTTP requests against a real server on the loopback interface, along with local files
 * and connections that are refused. The fixture registers its routes and then starts the server;
 * most tests call Fetch, which starts a request, polls the client until it is done and hands the
 * request back for checking. Transfers advance while the client is driven, either by Poll or by
 * the frames of a Scene it is attached to. The tests keep two outcomes apart: an error status with
 * a page is still a response, while a transport failure leaves an error text, status 0 and an
 * empty body.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

const std::string NOT_FOUND_PAGE = "<html><body><h1>Not Found</h1></body></html>";

// Writes `total` bytes in blocks, with or without a declared length.
void ServeBytes(httplib::Response& res, size_t total, bool declareLength) {
  // Static because the providers below run after this function has returned; a local block would
  // be gone by then.
  static const std::string block(64 * 1024, 'z');
  if (declareLength) {
    res.set_content_provider(total, "application/octet-stream",
                             [](size_t offset, size_t length, httplib::DataSink& sink) {
                               (void)offset;
                               // Sends at most one block per call. The server calls again with a
                               // later offset until `total` bytes are out, so 17 MiB takes 272
                               // calls.
                               return sink.write(block.data(), std::min(length, block.size()));
                             });
    return;
  }
  // With no declared length the client learns the size only by receiving the data. For 16 MiB + 1
  // byte this sends 256 full blocks and then a single byte, after which done() ends the body.
  res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
    if (offset >= total) {
      sink.done();
      return true;
    }
    return sink.write(block.data(), std::min(total - offset, block.size()));
  });
}

struct HttpClientTest : ::testing::Test {
  void SetUp() override {
    auto& s = http.server;
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content(NOT_FOUND_PAGE, "text/html");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "application/json"); });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("late", "text/plain");
    });
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
      // Promises 1000 bytes, sends 100, then closes the connection.
      res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        // Returning false on the second call cancels the response, which leaves the client 900
        // bytes short of the promised length.
        if (offset > 0) return false;
        return sink.write(std::string(100, 'x').data(), 100);
      });
    });
    s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      ServeBytes(res, std::stoul(req.matches[1]), false);
    });
    s.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      ServeBytes(res, std::stoul(req.matches[1]), true);
    });
    // Counts down one redirect at a time: /hops/2 leads to /hops/1, then to /hops/0, which
    // answers. The number in the path is therefore the number of redirects to follow.
    s.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      int left = std::stoi(req.matches[1]);
      if (left == 0) return res.set_content("arrived", "text/plain");
      res.set_redirect("/hops/" + std::to_string(left - 1));
    });
    // Redirects to whatever the `url` parameter holds, so a test can send the client to a scheme
    // other than http.
    s.Get("/to", [](const httplib::Request& req, httplib::Response& res) { res.set_redirect(req.get_param_value("url")); });
    // Comes last because the routes have to be in place before the server begins listening.
    http.Start();
  }

  // Runs a request to its end. The check for completion is non-fatal, so after a timeout the
  // unfinished request is still returned and the caller's own checks report on it too.
  std::shared_ptr<HttpRequest> Fetch(const std::string& url, HttpOptions options = {}) {
    auto request = client.Get(url, options);
    PollUntilDone(client, *request);
    EXPECT_TRUE(request->isDone()) << url;
    return request;
  }

  // The process id keeps parallel test runs apart and the counter keeps files within one test
  // apart. TearDown removes every path recorded here.
  std::filesystem::path TempFile(const std::string& text) {
    auto path = std::filesystem::temp_directory_path() /
                ("zk-http-" + std::to_string(::getpid()) + "-" + std::to_string(++tempCount) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // request reads it.
    std::ofstream(path, std::ios::binary) << text;
    tempFiles.push_back(path);
    return path;
  }
  void TearDown() override {
    for (auto& p : tempFiles) std::filesystem::remove(p);
  }

  // Declared before `client` so that it is destroyed after it: the client drops its connections
  // while the server is still running.
  LoopbackServer http;
  HttpClient client;
  std::vector<std::filesystem::path> tempFiles;
  int tempCount = 0;
};

TEST_F(HttpClientTest, OkResponseDeliversStatusBodyAndType) {
  auto r = Fetch(http.Url("/ok"));
  EXPECT_FALSE(r->failed());
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->status(), 200);
  EXPECT_EQ(r->body(), "hello");
  EXPECT_EQ(r->contentType(), "text/plain");
  EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusWithPageIsAResponseNotATransportFailure) {
  auto r = Fetch(http.Url("/missing"));
  EXPECT_FALSE(r->failed());
  EXPECT_EQ(r->status(), 404);
  EXPECT_EQ(r->body(), NOT_FOUND_PAGE);
}

TEST_F(HttpClientTest, EmptyBodyIsASuccessWithNoBytes) {
  auto r = Fetch(http.Url("/empty"));
  EXPECT_FALSE(r->failed());
  EXPECT_EQ(r->status(), 200);
  EXPECT_TRUE(r->body().empty());
}

TEST_F(HttpClientTest, SlowServerNeverHoldsUpAFrame) {
  // The client is driven by the scene; each frame is followed by a short pause as if the
  // rest of the frame ran. A Poll that waited for the answer would finish in one frame.
  Time::Reset();
  Scene scene;
  client.Attach(scene);
  // The answer takes at least 300 ms and each frame pauses for about 2 ms, so well over 10 frames
  // normally pass. The low bound of 10 leaves room for a slow machine.
  auto r = client.Get(http.Url("/slow"));
  int frames = 0;
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!r->isDone() && std::chrono::steady_clock::now() < giveUp) {
    scene.Frame(1.0f / 60);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(r->isDone());
  EXPECT_FALSE(r->failed());
  EXPECT_EQ(r->body(), "late");
  EXPECT_GT(frames, 10);
}

TEST_F(HttpClientTest, TransportFailuresReportAnErrorAndNoBody) {
  // A port that is bound but not listening refuses connections for as long as it is held.
  int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port in the zeroed address is 0, which lets the system choose a free one; getsockname then
  // writes the chosen port back into `addr` for the URL.
  ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::getsockname(refusing, reinterpret_cast<sockaddr*>(&addr), &len);
  std::string refusedUrl = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x";

  struct Case {
    std::string name, url;
  } cases[] = {
      {"dropped mid-body", http.Url("/drop")},
      {"connection refused", refusedUrl},
      {"redirect to file", http.Url("/to?url=file://" + TempFile("secret").string())},
      {"redirect to ftp", http.Url("/to?url=ftp://127.0.0.1/x")},
      {"six redirects", http.Url("/hops/6")},
      {"missing local file", "file://" + (std::filesystem::temp_directory_path() / "zk-no-such-file").string()},
  };
  // Every case must end the same way, however far it got. The dropped transfer had already
  // received headers and 100 bytes, yet its status and partial body must not show. A file URL is
  // refused as a redirect target even though the client reads one when asked directly.
  for (const auto& c : cases) {
    auto r = Fetch(c.url);
    EXPECT_TRUE(r->failed()) << c.name;
    EXPECT_FALSE(r->error().empty()) << c.name;
    EXPECT_EQ(r->status(), 0) << c.name;
    EXPECT_EQ(r->body(), "") << c.name;
  }
  ::close(refusing);
}

// Together with the six-redirect failure above, this fixes the limit at exactly five.
TEST_F(HttpClientTest, FiveRedirectsAreFollowed) {
  auto r = Fetch(http.Url("/hops/5"));
  EXPECT_FALSE(r->failed()) << r->error();
  EXPECT_EQ(r->body(), "arrived");
}

TEST_F(HttpClientTest, DisallowedOrMalformedUrlFailsAtOnce) {
  const char* urls[] = {"ftp://127.0.0.1/stages.json", "gopher://127.0.0.1/x", "javascript:alert(1)",
                        "127.0.0.1/stages.json", ""};
  for (const char* url : urls) {
    // Called without Fetch on purpose: the request has to be finished when Get returns, with no
    // Poll in between and nothing counted as in flight.
    auto r = client.Get(url);
    EXPECT_TRUE(r->isDone()) << url;
    EXPECT_TRUE(r->failed()) << url;
    EXPECT_FALSE(r->error().empty()) << url;
    EXPECT_EQ(client.inFlight(), 0u) << url;
  }
  EXPECT_EQ(client.Get("ftp://127.0.0.1/x")->error(), "URL scheme \"ftp\" is not allowed (only http, https, file)");
}

TEST_F(HttpClientTest, BodyLimitIsSixteenMebibytes) {
  const size_t limit = HttpRequest::MAX_BODY_BYTES;
  // The error text checked below names 16 MiB, so a change to the constant has to stop here first.
  ASSERT_EQ(limit, 16u * 1024 * 1024);
  struct Case {
    std::string path;
    bool fails;
  } cases[] = {
      {"/chunked/" + std::to_string(limit), false},
      {"/chunked/" + std::to_string(limit + 1), true},
      {"/sized/" + std::to_string(17u * 1024 * 1024), true},
  };
  // A body of exactly 16777216 bytes passes and one byte more fails. Both are sent without a
  // length, so the excess shows only while receiving; the 17 MiB case declares its length up
  // front.
  for (const auto& c : cases) {
    auto r = Fetch(http.Url(c.path));
    EXPECT_EQ(r->failed(), c.fails) << c.path << " " << r->error();
    if (c.fails) {
      EXPECT_EQ(r->error(), "response body exceeds the 16 MiB limit") << c.path;
      EXPECT_TRUE(r->body().empty());
    } else {
      EXPECT_EQ(r->body().size(), limit);
    }
  }
}

TEST_F(HttpClientTest, LocalFileIsReadUnlessTurnedOff) {
  std::string url = "file://" + TempFile("{\"status\":{}}").string();
  auto r = Fetch(url);
  EXPECT_FALSE(r->failed()) << r->error();
  // A file has no HTTP status, so 0 occurs here on success as well; failed() is what tells the two
  // apart.
  EXPECT_EQ(r->status(), 0);
  EXPECT_EQ(r->body(), "{\"status\":{}}");

  auto off = client.Get(url, HttpOptions().AllowFile(false));
  EXPECT_TRUE(off->isDone());
  EXPECT_TRUE(off->failed());
  EXPECT_EQ(off->error(), "URL scheme \"file\" is not allowed (only http, https)");
}

TEST_F(HttpClientTest, TimeoutEndsASlowTransfer) {
  // The limit of 0.05 s is well under the 300 ms the route sleeps, so the timeout comes first.
  auto r = Fetch(http.Url("/slow"), HttpOptions().Timeout(0.05f));
  EXPECT_TRUE(r->failed());
  EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
}

TEST_F(HttpClientTest, AbortedOrReleasedTransferIsCleanedUp) {
  auto aborted = client.Get(http.Url("/slow"));
  auto released = client.Get(http.Url("/slow"));
  // Gets both transfers under way before one is aborted and the other dropped.
  client.Poll();
  EXPECT_EQ(client.inFlight(), 2u);
  aborted->Abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_TRUE(aborted->failed());
  EXPECT_EQ(aborted->error(), "aborted");
  // Gives up the test's only reference to the request. The count must fall to 0 without another
  // Poll, and the Poll that follows must cope with both transfers being gone.
  released.reset();
  EXPECT_EQ(client.inFlight(), 0u);
  client.Poll();
}

TEST(HttpClientLifetime, RequestAndSceneOutliveTheirClient) {
  Scene scene;
  auto client = std::make_unique<HttpClient>();
  client->Attach(scene);
  LoopbackServer http;
  http.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    res.set_content("late", "text/plain");
  });
  http.Start();
  auto r = client->Get(http.Url("/slow"));
  scene.Frame(1.0f / 60);
  // Destroys the client while its transfer is still waiting. The request stays valid through the
  // test's shared pointer and has to be finished with an error rather than left pending.
  client.reset();
  scene.Frame(1.0f / 60);  // the hook must not reach the destroyed client
  EXPECT_TRUE(r->isDone());
  EXPECT_TRUE(r->failed());
  EXPECT_EQ(r->error(), "HTTP client shut down");
}

TEST(HttpClientInstance, ShorthandRequestIsDrivenByEachNewSceneEvenAtAReusedAddress) {
  LoopbackServer http;
  http.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
  http.Start();
  std::optional<Scene> scene;  // the second scene is built where the first one was
  for (int round = 0; round < 2; ++round) {
    // std::optional builds its value in place, so both rounds use the same address. If scenes were
    // told apart by address alone, the second would pass for one already being driven and its
    // request would never advance.
    scene.emplace();
    auto r = HttpRequest::Get(http.Url("/ok"));
    for (int frame = 0; frame < 2000 && !r->isDone(); ++frame) {
      scene->Frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(r->isDone()) << "round " << round;
    EXPECT_EQ(r->body(), "hello") << "round " << round;
    scene.reset();
  }
}

}  // namespace
