/*
 * Checks the URLs that the ad request queue builds and the code and text it reports, using real
 * transfers against a local server. SetUp installs the server's routes, starts it and adds a
 * component that steps the queue on each scene frame. A test queues requests, runs frames and
 * reads the outcomes that the callbacks appended; it also looks at the queue's state and list to
 * see how far a request has come. Requests are served one at a time from the head of the list.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/net/NetStatusID.h"
#include "game/net/NetworkManager.h"
#include "tests/engine/net/LoopbackServer.h"

// The request queue on the virtual clock: each frame is a scene frame with a chosen amount
// of real time, in which the client is polled and then the queue steps, as the ad manager
// drives it. Transfers against the loopback server need a little wall time between frames.
namespace {

// What one callback received. Tests gather these in a vector, so the number and order of calls can
// be checked as well.
struct Outcome {
  int code;
  std::string text;
};

class NetworkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is static, and one test stops game time and moves real time forward, so each test
    // starts from a reset.
    Time::Reset();
    auto& s = http.server;
    // The answer echoes the registration id, which lets a test tell which request it belongs to.
    s.Get("/ad", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("answer " + req.get_param_value("interstitial_registration_id"), "application/json");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "application/json"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>gone</html>", "text/html");
    });
    // Holds the response back until the test ends, for at most 10 seconds, so the server thread
    // can't wait for good. It runs on that thread, which is why release is atomic.
    s.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
      auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!release && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      res.set_content("late", "text/plain");
    });
    http.Start();
    driver = scene.CreateObject("Driver")->AddComponent<QueueDriver>();
    driver->queue = &queue;
  }
  // Frees a waiting /never handler before the members are destroyed; otherwise shutting down the
  // server could take until the handler's own limit.
  void TearDown() override { release = true; }

  struct QueueDriver : Component {
    NetworkManager* queue = nullptr;
    void Update() override { queue->update(); }
  };

  // The callback keeps the raw pointer, so the vector must outlive the request. An empty path
  // gives an empty base URL, which the queue treats as malformed.
  NetworkManager::WWWParam Request(const std::string& path, std::vector<Outcome>* into, std::string regId = "abc") {
    NetworkManager::WWWParam p;
    p.baseUrl = path.empty() ? "" : http.Url(path);
    p.funcId = 1;
    p.regId = std::move(regId);
    // The queue drops a request whose list is empty, so even a request without real parameters
    // carries this placeholder.
    p.pList.emplace_back("none", "none", NetworkManager::KeyValue::VALUE_TYPE_STRING);
    p.callback = [into](int code, const std::string& text) { into->push_back({code, text}); };
    return p;
  }

  // Frames with a short real pause each until the condition holds; false if it never does.
  template <class F>
  bool FramesUntil(F done, int maxFrames = 2000) {
    // The sleep gives the transfer wall time, while the virtual clock moves 1/60 s a frame. All
    // 2000 frames make about 33 s, short of the queue's 60 s limit, so waiting here doesn't itself
    // cause a timeout.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      scene.Frame(1.0f / 60);
    }
    return done();
  }

  // Frames (on the virtual clock only) until the queue has a request in flight; their count.
  int FramesUntilInFlight() {
    int frames = 0;
    // The cap of 10 ends the loop for a queue that never starts, and the callers' check for 2 then
    // fails.
    while (queue.m_nState != NetworkManager::STATE_CONNECT_WAIT && frames < 10) {
      scene.Frame(1.0f / 60);
      ++frames;
    }
    return frames;
  }

  // Declared before the server, so it is destroyed after it and stays valid for handlers still
  // running.
  std::atomic<bool> release{false};
  LoopbackServer http;
  // The queue's requests go through the game's client, which polls the current scene.
  HttpClient& client = HttpClient::Instance();
  Scene scene;
  NetworkManager queue;
  QueueDriver* driver = nullptr;
};

TEST(NetworkManagerUrl, AppendsTheFunctionAndTheEscapedRegistrationId) {
  struct Case {
    int funcId;
    const char* regId;
    // Letters, digits and "-_.~" stay as they are; other bytes become % and two hex digits.
    // Escaping turns "&" into %26 and "#" into %23, so an id can't add a second func_id or cut the
    // query short. A character outside ASCII is escaped byte by byte: 日 is E6 97 A5 in UTF-8.
    const char* query;
  } cases[] = {
      {1, "abc", "?func_id=1&interstitial_registration_id=abc"},
      {12, "test-house_2.x~", "?func_id=12&interstitial_registration_id=test-house_2.x~"},
      {1, "", "?func_id=1&interstitial_registration_id="},
      {1, "a&func_id=9 #", "?func_id=1&interstitial_registration_id=a%26func_id%3D9%20%23"},
      {-3, "日", "?func_id=-3&interstitial_registration_id=%E6%97%A5"},
  };
  for (const Case& c : cases) {
    NetworkManager::WWWParam p;
    p.baseUrl = "http://ads.example/house";
    p.funcId = c.funcId;
    p.regId = c.regId;
    EXPECT_EQ(p.Url(), std::string("http://ads.example/house") + c.query) << c.regId;
  }
}

TEST_F(NetworkManagerTest, ReportsEachOutcomeWithItsCode) {
  struct Case {
    const char* path;
    int code;
    const char* text;  // null: any non-empty text
  } cases[] = {
      {"/ad", NetStatusID::SUCCESS, "answer abc"},
      {"/empty", NetStatusID::CONNECT, ""},  // 200 with an empty body is a failure, not a success
      {"/missing", NetStatusID::CONNECT, "HTTP 404"},
  };
  // The cases share one queue, so each must leave it empty and without a current request before
  // the next begins.
  for (const Case& c : cases) {
    std::vector<Outcome> got;
    queue.connect(Request(c.path, &got));
    ASSERT_TRUE(FramesUntil([&] { return !got.empty(); })) << c.path;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].code, c.code) << c.path;
    EXPECT_EQ(got[0].text, c.text) << c.path;
    EXPECT_TRUE(queue.m_pConnectList.empty());
    EXPECT_EQ(queue.m_pWWW, nullptr) << "the finished request is released";
  }
}

TEST_F(NetworkManagerTest, AServerThatIsDownGivesCodeOneWithTheClientsError) {
  // The port is noted while the server runs; after the stop nothing listens there, so the
  // connection itself fails.
  int port = http.port;
  http.server.stop();
  std::vector<Outcome> got;
  NetworkManager::WWWParam p = Request("/ad", &got);
  p.baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/ad";
  queue.connect(p);
  ASSERT_TRUE(FramesUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got[0].code, NetStatusID::CONNECT);
  EXPECT_FALSE(got[0].text.empty());
}

TEST_F(NetworkManagerTest, AMalformedRequestIsDroppedSilentlyAndItsSuccessorStartsTwoFramesLater) {
  // The two passes cover the two kinds of malformed request: first an empty base URL, then an
  // empty parameter list.
  for (bool emptyList : {false, true}) {
    std::vector<Outcome> dropped, next;
    NetworkManager::WWWParam bad = Request(emptyList ? "/ad" : "", &dropped);
    if (emptyList) bad.pList.clear();
    queue.connect(bad);
    queue.connect(Request("/ad", &next));
    scene.Frame(1.0f / 60);  // waiting -> connect
    scene.Frame(1.0f / 60);  // the head is dropped
    EXPECT_EQ(queue.m_pConnectList.size(), 1u);
    EXPECT_EQ(queue.m_nState, NetworkManager::STATE_REQUEST_WAIT);
    // Dropping the head puts the queue back to waiting, so the successor needs the usual two
    // frames: one to leave the waiting state and one to start the transfer.
    EXPECT_EQ(FramesUntilInFlight(), 2);
    ASSERT_TRUE(FramesUntil([&] { return !next.empty(); }));
    EXPECT_TRUE(dropped.empty()) << "a dropped request's callback never runs";
    EXPECT_EQ(next[0].code, NetStatusID::SUCCESS);
  }
}

TEST_F(NetworkManagerTest, TwoRequestsOfOneFrameRunOneAfterTheOther) {
  std::vector<Outcome> got;
  int mostInFlight = 0;
  queue.connect(Request("/ad", &got, "first"));
  queue.connect(Request("/ad", &got, "second"));
  ASSERT_TRUE(FramesUntil([&] {
    // The condition runs before each frame, so the number in flight is sampled throughout both
    // transfers.
    mostInFlight = std::max(mostInFlight, static_cast<int>(client.inFlight()));
    // Once the second request is the current one, the first must already have been reported.
    if (queue.m_pWWW && queue.m_pWWW->url().find("second") != std::string::npos) {
      EXPECT_EQ(got.size(), 1u);
    }
    return got.size() == 2;
  }));
  EXPECT_EQ(mostInFlight, 1);
  EXPECT_EQ(got[0].text, "answer first");
  EXPECT_EQ(got[1].text, "answer second");
}

TEST_F(NetworkManagerTest, TimesOutAtSixtySecondsOfRealTimeEvenWhilePaused) {
  std::vector<Outcome> got;
  queue.connect(Request("/never", &got));
  // The two start frames bring the request in flight, and the 60 seconds count from that start,
  // not from connect.
  ASSERT_EQ(FramesUntilInFlight(), 2);
  Time::timeScale = 0;  // game time stands still; real time goes on
  scene.Frame(59.9f);
  EXPECT_TRUE(got.empty()) << "59.9 s: still waiting";
  EXPECT_EQ(queue.m_nState, NetworkManager::STATE_CONNECT_WAIT);
  // Exactly 60 s after the start, without the rounding of summed frame times.
  Time::realtimeSinceStartup = queue.m_fTime + NetworkManager::TIME_OUT;
  // A frame of zero length leaves the clock where it was set, so this shows that exactly 60 s
  // already counts as timed out.
  scene.Frame(0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, NetStatusID::TIME_OUT);
  EXPECT_EQ(got[0].text, "");
  EXPECT_TRUE(queue.m_pConnectList.empty());
  EXPECT_EQ(queue.m_pWWW, nullptr) << "the abandoned request is released";
  // The client has let go of the transfer too, although the server's handler is still holding its
  // response.
  EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(NetworkManagerTest, ACallbackThatQueuesARequestStartsItOnALaterFrame) {
  std::vector<Outcome> got, again;
  NetworkManager::WWWParam p = Request("/ad", &got);
  NetworkManager::WWWParam follow = Request("/ad", &again, "again");
  // Replaces the callback made by Request. The follow-up keeps its plain one, so the chain ends
  // after a single extra request.
  p.callback = [&](int code, const std::string& text) {
    got.push_back({code, text});
    queue.connect(follow);
    EXPECT_EQ(queue.m_pConnectList.size(), 2u) << "behind the current request, which leaves after its callback";
  };
  queue.connect(p);
  // The second answer can only arrive if the queue removes the finished head and not the request
  // just added behind it.
  ASSERT_TRUE(FramesUntil([&] { return !again.empty(); }));
  EXPECT_EQ(again[0].text, "answer again");
}

}  // namespace
