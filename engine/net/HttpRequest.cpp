#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/net/HttpClient.h"

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer of HttpRequest is too small");

namespace {

const char* const BODY_TOO_LARGE = "response body exceeds the 16 MiB limit";

// Parses url as libcurl will and returns its scheme in lower case, or an error text.
bool SchemeOf(const std::string& url, std::string& scheme, std::string& error) {
  if (url.empty()) {
    error = "empty URL";
    return false;
  }
  CURLU* parsed = curl_url();
  CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE);
  char* part = nullptr;
  if (rc == CURLUE_OK) rc = curl_url_get(parsed, CURLUPART_SCHEME, &part, 0);
  if (rc == CURLUE_OK) {
    scheme = part;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  } else {
    error = std::string("malformed URL (") + curl_url_strerror(rc) + ")";
  }
  curl_free(part);
  curl_url_cleanup(parsed);
  return rc == CURLUE_OK;
}

// A file:// URL must name a regular file: libcurl opens it blocking, and a FIFO (or a
// device) would then stop the frame loop for good.
bool IsRegularFile(const std::string& url, std::string& error) {
  CURLU* parsed = curl_url();
  char* path = nullptr;
  bool ok = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
    struct stat st {};
    if (::stat(path, &st) != 0)
      error = std::string("cannot open ") + path + ": " + std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
      error = std::string("not a regular file: ") + path;
    else
      ok = true;
  } else {
    error = "malformed file URL";
  }
  curl_free(path);
  curl_url_cleanup(parsed);
  return ok;
}

}  // namespace

void HttpRequest::Start(const HttpOptions& options) {
  std::string scheme, error;
  if (!SchemeOf(_url, scheme, error)) return Fail(error);
  bool allowed = scheme == "http" || scheme == "https" || (scheme == "file" && options.allowFile);
  if (!allowed)
    return Fail("URL scheme \"" + scheme + "\" is not allowed (only http, https" +
                (options.allowFile ? ", file)" : ")"));
  if (scheme == "file" && !IsRegularFile(_url, error)) return Fail(error);

  CURL* easy = curl_easy_init();
  if (!easy) return Fail("could not create a transfer");
  _easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
  // The scheme check above is repeated by libcurl itself, for the first URL and for every
  // redirect, which may only lead to http or https.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowFile ? "http,https,file" : "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // A declared length over the limit fails before any byte arrives; OnBody catches the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The local content server must be reached directly even when a proxy is configured.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  // Every request of this client names the game, as the platforms' own web clients send a
  // User-Agent of their own; callers add no headers of their own.
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "zuiketsu");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _curlError.data());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  auto milliseconds = [](float seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); };
  if (options.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.connectTimeoutSeconds));
  if (options.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(options.timeoutSeconds));
  _client->Add(this);
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  size_t bytes = size * count;
  if (request->_body.size() + bytes > MAX_BODY_BYTES) {
    request->_tooLarge = true;
    return 0;  // anything short of bytes makes libcurl stop the transfer
  }
  request->_body.append(data, bytes);
  return bytes;
}

void HttpRequest::Finish(int curlCode) {
  auto rc = static_cast<CURLcode>(curlCode);
  if (rc == CURLE_OK) {
    long status = 0;
    char* type = nullptr;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_TYPE, &type);
    _status = static_cast<int>(status);
    if (type) _contentType = type;
    _done = true;
    Detach();
    return;
  }
  std::string error;
  if (_tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
    error = BODY_TOO_LARGE;
  else if (_curlError[0] != '\0')
    error = _curlError.data();
  else
    error = curl_easy_strerror(rc);
  Detach();
  Fail(error);
}

void HttpRequest::Detach() {
  if (!_easy) return;
  if (_client) _client->Remove(this);
  curl_easy_cleanup(static_cast<CURL*>(_easy));
  _easy = nullptr;
}
