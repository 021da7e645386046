#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 for tests, on a free port, in a thread of its own.
class ScriptedServer {
 public:
  ScriptedServer() {
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ScriptedServer() {
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }
  httplib::Server& server() { return _server; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  // Serves a fixed answer at a path; a later call for the same path replaces it.
  void Serve(const std::string& path, int status, const std::string& body,
             const std::string& type = "application/json") {
    std::lock_guard<std::mutex> lock(_mutex);
    bool known = _answers.count(path) != 0;
    _answers[path] = {status, body, type};
    if (known) return;
    _server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(_mutex);
      const Answer& a = _answers[path];
      res.status = a.status;
      res.set_content(a.body, a.type);
    });
  }

 private:
  struct Answer {
    int status;
    std::string body;
    std::string type;
  };
  std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};
