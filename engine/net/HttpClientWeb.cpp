// The HTTP client of the browser build: the transfers are the page's fetch() calls
// (engine/net/WebFetch); the frame's poll completes those whose answer has arrived.
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cstdint>

#include "engine/net/WebFetch.h"

namespace {
// A request's transfer number, kept in its handle field.
int IdOf(void* handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }
}  // namespace

HttpClient::HttpClient() : _multi(nullptr) {}

HttpClient::~HttpClient() {
  auto active = std::move(_active);
  _active.clear();
  for (HttpRequest* request : active) {
    request->_client = nullptr;
    request->Detach();
    request->Fail("HTTP client shut down");
  }
}

void HttpClient::Add(HttpRequest* request) { _active.push_back(request); }

void HttpClient::Remove(HttpRequest* request) {
  _active.erase(std::remove(_active.begin(), _active.end(), request), _active.end());
}

void HttpClient::Poll() {
  // Completing a request removes it from the list: walk a copy.
  auto active = _active;
  for (HttpRequest* request : active) {
    WebFetch::Arrival a;
    if (!WebFetch::Take(IdOf(request->_easy), a)) continue;
    request->Detach();
    if (a.failed) {
      request->Fail(a.error);
      continue;
    }
    request->_status = a.status;
    request->_body = std::move(a.body);
    request->_contentType = std::move(a.contentType);
    request->_done = true;
  }
}

// The page cannot sleep: answers arrive between frames, when the browser runs its events.
void HttpClient::Wait(int) {}
