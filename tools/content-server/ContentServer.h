#pragma once
#include <httplib.h>

#include <filesystem>
#include <string>

#include "tools/content-server/ContentRoot.h"
#include "tools/content-server/Fault.h"
#include "tools/content-server/FaultTable.h"
#include "tools/content-server/RandomFault.h"

// The local content server: publishes a folder over HTTP on 127.0.0.1, answers the
// in-house ad query at /house, and misbehaves on request (command-line fault, rules set
// through POST /__fault, or "__" query parameters, or at random for a share of requests) so the game's failure paths can be
// tried. main() owns one; the tests run the built program.
class ContentServer {
 public:
  static constexpr const char* HOST = "127.0.0.1";
  static constexpr const char* HOUSE_PATH = "/house";

  // `always` applies to every request that no rule or query parameter overrides; a request
  // fails at random with `failRate` (0 never), drawn from `failSeed`, under the same overrides.
  ContentServer(const std::filesystem::path& root, const Fault& always, double failRate = 0, uint32_t failSeed = 1);

  bool rootExists() const { return _root.exists(); }
  // Port 0 picks a free port. Returns the port bound, or -1.
  int Bind(int port);
  // Serves until Stop(); false if it could not serve.
  bool Run();
  // May be called from any thread.
  void Stop();

 private:
  struct Answer {
    Answer() = default;
    Answer(int s, std::string b, std::string t) : status(s), body(std::move(b)), type(std::move(t)) {}
    int status = 200;
    std::string body;
    std::string type;
    std::string encoding;  // Content-Encoding of body (a precompressed file); empty: as is
    std::string etag;      // the file's version, for revalidation; empty: none
  };

  void HandleGet(const httplib::Request& req, httplib::Response& res);
  void HandleSetFault(const httplib::Request& req, httplib::Response& res);
  Answer StaticAnswer(const httplib::Request& req) const;
  Answer HouseAnswer(const httplib::Request& req) const;
  static void Send(const Fault& fault, Answer answer, httplib::Response& res);
  static void Log(const httplib::Request& req, const httplib::Response& res);

  httplib::Server _server;
  ContentRoot _root;
  Fault _always;
  FaultTable _faults;
  RandomFault _random;
  int _port = -1;
};
