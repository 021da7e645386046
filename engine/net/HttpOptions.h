#pragma once

// How one HttpRequest may fetch: chained at the call, as in
// client.Get(url, HttpOptions().Timeout(5).AllowFile(false)).
struct HttpOptions {
  static constexpr float kDefaultConnectTimeout = 10;
  static constexpr float kDefaultTimeout = 30;

  // Wall-clock limits in seconds of reaching the server and of the whole transfer; 0 sets
  // none. Every transfer has both by default: a server that accepts and never answers
  // would otherwise hold its connection for as long as the process runs. A caller that
  // waits longer on purpose sets its own.
  float connectTimeoutSeconds = kDefaultConnectTimeout;
  float timeoutSeconds = kDefaultTimeout;
  // file:// is for local play; a URL that arrives in a server's answer should not be
  // able to read the player's files, so such callers turn it off.
  bool allowFile = true;

  HttpOptions& Timeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
  HttpOptions& ConnectTimeout(float seconds) {
    connectTimeoutSeconds = seconds;
    return *this;
  }
  HttpOptions& AllowFile(bool on) {
    allowFile = on;
    return *this;
  }
};
