/*
 * Runs requests' easy handles on one libcurl multi handle. Add joins a handle to it, Poll moves
 * the data and passes each result to the request's Finish, which detaches and so comes back
 * through Remove. _active holds plain pointers to the requests now in the multi handle and owns
 * none of them.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>


namespace {

// libcurl's global setup is per process, while several clients may exist.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() {
  GlobalInitOnce();
  _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Requests may outlive the client; they end as failed and forget it.
  auto active = std::move(_active);
  _active.clear();
  for (HttpRequest* request : active) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request->_easy));
    // With _client null, Detach frees the easy handle without calling Remove, which was already
    // done above.
    request->_client = nullptr;
    request->Detach();
    request->Fail("HTTP client shut down");
  }
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void HttpClient::Add(HttpRequest* request) {
  CURLMcode rc = curl_multi_add_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request->_easy));
  if (rc != CURLM_OK) {
    // The request never entered _active, so Detach must not call Remove.
    request->_client = nullptr;
    request->Detach();
    request->Fail(std::string("could not start the transfer (") + curl_multi_strerror(rc) + ")");
    return;
  }
  _active.push_back(request);
}

void HttpClient::Remove(HttpRequest* request) {
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request->_easy));
  _active.erase(std::remove(_active.begin(), _active.end(), request), _active.end());
}

void HttpClient::Poll() {
  if (_active.empty()) return;
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The message dies with the handle's removal, so take what it says first.
    CURLcode result = msg->data.result;
    HttpRequest* request = nullptr;
    // Start stored the request's own pointer in the handle as its private data.
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
    if (request) request->Finish(result);
  }
}

void HttpClient::Wait(int milliseconds) {
  // Only sleeps; the next Poll moves the data.
  if (_active.empty() || milliseconds <= 0) return;
  curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, milliseconds, nullptr);
}
