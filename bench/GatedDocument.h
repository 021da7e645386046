#pragma once
// A loopback HTTP server that holds back its one document until Open() is called, so a
// probe can let its start-up settle and then time the frames while the document arrives.
#include <future>
#include <string>

#include "tests/engine/net/LoopbackServer.h"

namespace bench {

class GatedDocument {
 public:
  explicit GatedDocument(std::string body) : _body(std::move(body)), _gate(_open.get_future().share()) {
    _loop.server.Get("/stages.json", [this](const httplib::Request&, httplib::Response& res) {
      _gate.wait();
      res.set_content(_body, "application/json");
    });
    _loop.Start();
  }
  ~GatedDocument() { Open(); }
  std::string url() const { return _loop.Url("/stages.json"); }
  void Open() {
    if (!_opened) _open.set_value();
    _opened = true;
  }

 private:
  std::string _body;
  std::promise<void> _open;
  std::shared_future<void> _gate;
  bool _opened = false;
  LoopbackServer _loop;  // last: its thread stops before the rest goes
};

}  // namespace bench
