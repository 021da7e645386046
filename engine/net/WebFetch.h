#pragma once
#include <string>

// The browser's fetch() as the HTTP client's transport (the browser build). Start begins a
// GET under a number of the caller's; what arrives is kept under that number until Take
// collects it on the main thread, from the frame's poll. Abort forgets a transfer; nothing
// of it is kept afterwards.
namespace WebFetch {
struct Arrival {
  bool failed = false;
  std::string error;
  int status = 0;
  std::string body;
  std::string contentType;
};

void Start(int id, const std::string& url, float timeoutSeconds, size_t maxBytes);
// Records an outcome as if the browser had sent it (file reads, refusals).
void Arrive(int id, Arrival arrival);
bool Take(int id, Arrival& out);
void Abort(int id);
}  // namespace WebFetch
