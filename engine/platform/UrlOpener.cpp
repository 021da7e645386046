#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace {
struct OpenerState {
  bool recording = false;
  std::vector<std::string> opened;
};
OpenerState& State() {
  static OpenerState state;
  return state;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Opened URLs nobody takes are dropped past this many, so a long automation run stays bounded.
constexpr size_t kMaxRecorded = 256;
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  if (url.empty() || url.size() > 4096) return false;
  // The bytes must be unsigned: as signed char, UTF-8 bytes from 0x80 up would be negative and
  // refused as control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  std::string lower = Lower(url);
  size_t hostStart;
  if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else {
    return false;
  }
  size_t hostEnd = lower.find_first_of("/?#", hostStart);
  if (hostEnd == std::string::npos) hostEnd = lower.size();
  return hostEnd > hostStart;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("URL refused (only http and https pages are opened): " + url.substr(0, 200));
    return false;
  }
  OpenerState& s = State();
  if (s.recording) {
    if (s.opened.size() >= kMaxRecorded) s.opened.erase(s.opened.begin());
    s.opened.push_back(url);
    Log::Info("URL opened (recorded): " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("URL could not be opened: ") + SDL_GetError());
    return false;
  }
  Log::Info("URL opened: " + url);
  return true;
}

void UrlOpener::SetRecording(bool recording) {
  // Either way the record starts empty: a new run in the same process (the tests make
  // them) does not see the URLs an earlier one opened.
  State().recording = recording;
  State().opened.clear();
}

std::vector<std::string> UrlOpener::TakeOpened() {
  std::vector<std::string> out;
  out.swap(State().opened);
  return out;
}
