#pragma once
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

// A real HTTP server on 127.0.0.1 at a free port, listening on its own thread for the
// length of one test. Routes go on `server` before Start().
struct LoopbackServer {
  httplib::Server server;
  int port = 0;
  std::thread thread;

  void Start() {
    // One request per connection: a client that outlives the test (HttpClient::Instance)
    // would otherwise hold an idle connection that delays stop() by the keep-alive time.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() only takes effect once the accept loop runs.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    if (thread.joinable()) thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

// Polls like the frame loop does, with a short pause standing in for the rest of a frame,
// until the request is done. Returns the number of frames it took. The wall-clock bound only
// keeps a broken test from hanging.
inline int PollUntilDone(HttpClient& client, const HttpRequest& request) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int frames = 0;
  while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
    client.Poll();
    ++frames;
    if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frames;
}
