// One request of the browser build: an http or https GET through the page's fetch(), or a
// file:// read of the page's own file system (the packaged files), under the same rules as
// the desktop's: the scheme is checked first, and the body limit holds for both.
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/net/HttpClient.h"
#include "engine/net/WebFetch.h"
#include "engine/platform/SafeFile.h"

namespace {
const char* const BODY_TOO_LARGE = "response body exceeds the 16 MiB limit";

// The scheme of an absolute URL, in lower case; false for anything without one.
bool SchemeOf(const std::string& url, std::string& scheme, std::string& error) {
  if (url.empty()) {
    error = "empty URL";
    return false;
  }
  size_t colon = url.find(':');
  bool ok = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0]));
  for (size_t i = 0; ok && i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    ok = std::isalnum(c) || c == '+' || c == '-' || c == '.';
  }
  if (!ok) {
    error = "malformed URL (no scheme)";
    return false;
  }
  scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return true;
}

int NextId() {
  static int next = 0;
  return ++next;
}
}  // namespace

void HttpRequest::Start(const HttpOptions& options) {
  std::string scheme, error;
  if (!SchemeOf(_url, scheme, error)) return Fail(error);
  bool allowed = scheme == "http" || scheme == "https" || (scheme == "file" && options.allowFile);
  if (!allowed)
    return Fail("URL scheme \"" + scheme + "\" is not allowed (only http, https" +
                (options.allowFile ? ", file)" : ")"));
  int id = NextId();
  _easy = reinterpret_cast<void*>(static_cast<intptr_t>(id));
  _client->Add(this);
  if (scheme == "file") {
    // Read now, completed by the next poll like any transfer.
    std::string path = _url.substr(_url.rfind("file://", 0) == 0 ? 7 : 5);
    WebFetch::Arrival a;
    if (!SafeFile::ReadAll(path, a.body, &a.error, MAX_BODY_BYTES)) a.failed = true;
    if (a.failed && a.error.find("larger") != std::string::npos) a.error = BODY_TOO_LARGE;
    WebFetch::Arrive(id, std::move(a));
    return;
  }
  WebFetch::Start(id, _url, options.timeoutSeconds, MAX_BODY_BYTES);
}

void HttpRequest::Detach() {
  if (!_easy) return;
  if (_client) _client->Remove(this);
  WebFetch::Abort(static_cast<int>(reinterpret_cast<intptr_t>(_easy)));
  _easy = nullptr;
}
