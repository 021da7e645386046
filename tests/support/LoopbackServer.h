#pragma once
#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 for tests, on a free port, in a thread of its own.
class LoopbackServer {
 public:
  LoopbackServer() {
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    _server.wait_until_ready();
  }
  ~LoopbackServer() {
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }
  httplib::Server& server() { return _server; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  // Serves a fixed answer at a path (replacing any earlier one there).
  void Serve(const std::string& path, int status, const std::string& body,
             const std::string& type = "application/json") {
    _server.Get(path, [status, body, type](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, type);
    });
  }

 private:
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};
