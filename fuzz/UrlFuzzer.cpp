// The check every link the game opens goes through (the in-house ad's app link, the review
// and share links from the content document). Accepted must mean: an absolute http or https
// URL with a host, nothing a browser or desktop opener could take for another scheme, a
// file or a second argument.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/UrlOpener.h"
#include "fuzz/support/FuzzEnvironment.h"

namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool LooksSafe(const std::string& url) {
  size_t hostStart;
  if (StartsWithNoCase(url, "http://"))
    hostStart = 7;
  else if (StartsWithNoCase(url, "https://"))
    hostStart = 8;
  else
    return false;
  if (url.size() <= hostStart || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  UrlOpener::SetRecording(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string url = FuzzEnvironment::AsText(data, size);
  const bool allowed = UrlOpener::IsAllowed(url);
  if (allowed && !LooksSafe(url)) std::abort();
  // Open refuses exactly what the check refuses (recording: nothing is started).
  if (UrlOpener::Open(url) != allowed) std::abort();
  UrlOpener::TakeOpened();
  return 0;
}
