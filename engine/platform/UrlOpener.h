#pragma once
#include <string>
#include <vector>

// Opens a web page or a store page in the system browser. Only absolute http and https
// URLs with a host are accepted; anything else (file:, javascript:, a bare path, spaces
// or control characters) is refused with a warning. The desktop back end hands the URL
// to SDL_OpenURL, which starts the desktop's opener directly, never through a shell.
// Automation and tests switch to recording: the URL is kept and nothing is opened.
class UrlOpener {
 public:
  // True when the URL was accepted (opened, or recorded while recording).
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);

  // Recording keeps accepted URLs instead of opening them; switching it (on or off)
  // empties the record.
  static void SetRecording(bool recording);
  // URLs accepted since the last call, oldest first (kept only while recording).
  static std::vector<std::string> TakeOpened();
};
