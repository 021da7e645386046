#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/scene/StageHook.h"

class Scene;

// Drives the process's HTTP requests over one libcurl multi handle. Poll() does whatever
// work is ready on every transfer without waiting, so it runs once per frame on the main
// thread: from the stage hook Attach registers, or from its owner. Instance() is the client
// the game uses; tests make their own.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Instance();

  // Starts a GET of url (http, https or file). A URL that cannot be fetched under those
  // rules gives a request that is already done and failed, with the reason in error().
  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});

  // Advances every running transfer and completes the finished ones. Never blocks.
  void Poll();
  // Sleeps until a running transfer has data to move or `milliseconds` pass; returns at
  // once when none is running. For loops that wait on the network between frames.
  void Wait(int milliseconds);

  // Polls at the start of every frame of scene (before components update and routines
  // resume, so a request that finished is seen in the same frame). The client keeps the
  // hook's handle, so either side may go away first; attaching to a scene again does nothing.
  void Attach(Scene& scene);

  size_t inFlight() const { return _active.size(); }

 private:
  friend class HttpRequest;
  void Add(HttpRequest* request);
  void Remove(HttpRequest* request);

  void* _multi;
  std::vector<HttpRequest*> _active;
  // The scenes polling this client. A handle whose scene has gone is inactive, so a new
  // scene built at the same address is attached afresh.
  std::vector<std::pair<const Scene*, StageHook>> _polls;
};
