// What both transports of HttpRequest share: its making and how it ends (the desktop's
// libcurl in HttpRequest.cpp, the browser's fetch in HttpRequestWeb.cpp).
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, HttpOptions options) {
  HttpClient& client = HttpClient::Instance();
  if (Scene* scene = Scene::Current()) client.Attach(*scene);
  return client.Get(url, options);
}

HttpRequest::HttpRequest(HttpClient* client, std::string url) : _client(client), _url(std::move(url)) {}

HttpRequest::~HttpRequest() { Detach(); }

void HttpRequest::Abort() {
  if (_done) return;
  Detach();
  Fail("aborted");
}

void HttpRequest::Fail(std::string error) {
  _done = true;
  _failed = true;
  _status = 0;
  _error = std::move(error);
  _body.clear();
  _body.shrink_to_fit();
}
