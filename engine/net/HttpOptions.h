#pragma once

// How one HttpRequest may fetch: chained at the call, as in
// client.Get(url, HttpOptions().Timeout(5).AllowFile(false)).
struct HttpOptions {
  // Wall-clock limit of the whole transfer in seconds; 0 sets none (the default, as the
  // content download and the request queue keep time themselves).
  float timeoutSeconds = 0;
  // file:// is for local play; a URL that arrives in a server's answer should not be
  // able to read the player's files, so such callers turn it off.
  bool allowFile = true;

  HttpOptions& Timeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
  HttpOptions& AllowFile(bool on) {
    allowFile = on;
    return *this;
  }
};
