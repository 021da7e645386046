#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpOptions.h"

class HttpClient;

// One HTTP GET (or local file read) and its outcome, shared between whoever waits for it
// and the HttpClient that drives it. Made by HttpClient::Get; the transfer advances only
// while that client is polled, so the caller checks isDone() on a later frame. Releasing
// the last handle while the transfer runs abandons it.
class HttpRequest {
 public:
  // Anything larger is cut off and reported as a transport failure, so a broken or hostile
  // server cannot make the game hold an unbounded body.
  static constexpr size_t MAX_BODY_BYTES = size_t{16} << 20;
  static constexpr long MAX_REDIRECTS = 5;

  // A request on HttpClient::Instance(), which is attached to the current scene (if any)
  // so that its frames drive the transfer.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return _url; }
  bool isDone() const { return _done; }
  // Transport-level failure: no complete response (bad or disallowed URL, no connection,
  // dropped connection, time-out, body over the limit, aborted). An HTTP error status such
  // as 404 with its page is a response, not a failure.
  bool failed() const { return _failed; }
  // Why it failed; empty unless failed().
  const std::string& error() const { return _error; }
  // The HTTP status of the final response; 0 for file:// and when nothing usable arrived.
  int status() const { return _status; }
  // The response body as received (bytes; the text of a text document). Empty on failure:
  // a cut-off body is never handed out as if it were whole.
  const std::string& body() const { return _body; }
  // The Content-Type header of the final response, if any.
  const std::string& contentType() const { return _contentType; }

  // Stops a running transfer; it ends as failed with the error "aborted". No effect once done.
  void Abort();

 private:
  friend class HttpClient;
  HttpRequest(HttpClient* client, std::string url);

  void Start(const HttpOptions& options);
  void Fail(std::string error);
  void Finish(int curlCode);
  void Detach();
  static size_t OnBody(char* data, size_t size, size_t count, void* self);

  HttpClient* _client;
  void* _easy = nullptr;
  std::string _url;
  std::string _body;
  std::string _contentType;
  std::string _error;
  std::array<char, 256> _curlError{};
  int _status = 0;
  bool _done = false;
  bool _failed = false;
  bool _tooLarge = false;
};
