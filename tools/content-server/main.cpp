// content-server: publishes the content folder on 127.0.0.1 for local play and tests.
// Prints "listening 127.0.0.1:PORT" as its first line of standard output once it accepts
// connections, logs one line per request to standard error, and stops on SIGINT or SIGTERM.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

#include "engine/platform/ProgramFolders.h"
#include "tools/content-server/ContentServer.h"

int main(int argc, char** argv) {
  CLI::App app{"Local content server: static files, the in-house ad answer at /house, fault injection."};
  std::string root = ProgramFolders::Find("content");
  int port = 8765;
  Fault always;
  long delayMs = 0, status = 0, dropAfterBytes = -1;
  std::string body;
  bool empty = false;
  app.add_option("--root", root, "folder to publish (default: the sample content shipped with the game)")->capture_default_str();
  app.add_option("--port", port, "port on 127.0.0.1; 0 picks a free one")->capture_default_str()->check(
      CLI::Range(0, 65535));
  auto* delayOpt = app.add_option("--delay-ms", delayMs, "answer every request this late")->check(CLI::Range(0, 120000));
  auto* statusOpt = app.add_option("--status", status, "answer every request with this status")->check(CLI::Range(100, 599));
  auto* bodyOpt = app.add_option("--body", body, "answer every request with this body");
  app.add_flag("--empty", empty, "answer every request with an empty body");
  auto* dropOpt = app.add_option("--drop-after-bytes", dropAfterBytes,
                                 "close the connection after this many body bytes")->check(CLI::NonNegativeNumber);
  double failRate = 0;
  uint32_t failSeed = 1;
  app.add_option("--fail-rate", failRate, "fail this share of requests at random (0 to 1)")->check(CLI::Range(0.0, 1.0));
  app.add_option("--fail-seed", failSeed, "seed of the random failures")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  if (*delayOpt) always.delayMs = delayMs;
  if (*statusOpt) always.status = status;
  if (*bodyOpt) always.body = body;
  if (empty) always.empty = true;
  if (*dropOpt) always.dropAfterBytes = dropAfterBytes;

  // The signals are taken by one waiting thread instead of a handler, so stopping the
  // server happens in ordinary code. Threads started from here inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  ContentServer server(root, always, failRate, failSeed);
  if (!server.rootExists()) {
    std::fprintf(stderr, "content-server: the folder %s does not exist\n", root.c_str());
    return 1;
  }
  int bound = server.Bind(port);
  if (bound < 0) {
    std::fprintf(stderr, "content-server: cannot listen on %s:%d\n", ContentServer::HOST, port);
    return 1;
  }
  std::printf("listening %s:%d\n", ContentServer::HOST, bound);
  std::fflush(stdout);
  std::fprintf(stderr, "content-server: publishing %s on http://%s:%d/\n", root.c_str(), ContentServer::HOST, bound);

  std::atomic<bool> signalled = false;
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    signalled = true;
    server.Stop();
  });
  bool served = server.Run();
  // Wakes the waiter if the server ended by itself.
  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  std::fprintf(stderr, "content-server: stopped\n");
  return served ? 0 : 1;
}
