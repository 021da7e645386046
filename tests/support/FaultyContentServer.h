#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "tests/support/TempDir.h"
#include "tests/tools/ChildProcess.h"

// The real content server on the sample content, started for one test with a fault rule for
// /stages.json (the body of its POST /__fault), and mended with Reset.
class FaultyContentServer {
 public:
  explicit FaultyContentServer(const std::string& rule)
      : _process({ZK_BINARY_DIR "/tools/content-server/content-server", "--root",
                  std::string(ZK_SOURCE_DIR) + "/content", "--port", "0"},
                 _logs.file("server.log")) {
    std::string first = _process.ReadLine();
    const std::string prefix = "listening 127.0.0.1:";
    EXPECT_EQ(first.rfind(prefix, 0), 0u) << first;
    if (first.rfind(prefix, 0) != 0) return;
    _port = std::stoi(first.substr(prefix.size()));
    _control = std::make_unique<httplib::Client>("127.0.0.1", _port);
    auto set = _control->Post("/__fault", rule, "application/json");
    EXPECT_TRUE(set && set->status == 200);
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/stages.json"; }
  // Serves the content as it is again; false when the server did not take it.
  bool Reset() { return _control && _control->Post("/__reset", "", "application/json"); }

 private:
  TempDir _logs;
  ChildProcess _process;
  int _port = 0;
  std::unique_ptr<httplib::Client> _control;
};
