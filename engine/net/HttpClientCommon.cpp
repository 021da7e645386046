// What both transports of HttpClient share (libcurl in HttpClient.cpp, the browser's fetch
// in HttpClientWeb.cpp): the instance, making requests and the frame's poll.
#include "engine/net/HttpClient.h"

#include "engine/scene/Scene.h"

HttpClient& HttpClient::Instance() {
  static HttpClient instance;
  return instance;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(this, url));
  request->Start(options);
  return request;
}

void HttpClient::Attach(Scene& scene) {
  std::erase_if(_polls, [](auto& p) { return !p.second.active(); });
  for (auto& [s, hook] : _polls)
    if (s == &scene) return;
  _polls.emplace_back(&scene, scene.AddStageHook(Scene::Stage::PointerEvents, [this] { Poll(); }));
}
