#pragma once
#include <map>
#include <mutex>
#include <string>

#include "tests/engine/net/LoopbackServer.h"

// A loopback HTTP server whose answers a scenario test sets, and changes, per path.
class ScriptedServer {
 public:
  ScriptedServer() { _loop.Start(); }
  httplib::Server& server() { return _loop.server; }
  std::string url(const std::string& path) const { return _loop.Url(path); }
  // Serves a fixed answer at a path; a later call for the same path replaces it.
  void Serve(const std::string& path, int status, const std::string& body,
             const std::string& type = "application/json") {
    std::lock_guard<std::mutex> lock(_mutex);
    bool known = _answers.count(path) != 0;
    _answers[path] = {status, body, type};
    if (known) return;
    _loop.server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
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
  // Declared before the server so they outlive its thread.
  std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  LoopbackServer _loop;
};
