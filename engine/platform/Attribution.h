#pragma once
#include <string>
#include <vector>

// The install-attribution service of this desktop build: the service is obtained for the
// game's API key, connected, and sent named events. Each event is appended, with a
// timestamp, to "attribution.log" in the per-app data directory (one JSON object per line)
// and kept for the automation state. The API key is never written anywhere.
class Attribution {
 public:
  static constexpr const char* LOG_FILE = "attribution.log";

  // The service for this key; a key that is not 32 capital letters and digits is reported.
  static Attribution& GetInstance(const std::string& apiKey);

  void Connect();
  void SendEvent(const std::string& name);

  // Events sent since the last call, oldest first.
  static std::vector<std::string> TakeRecent();
  static int connectCount();
  static std::string LogPath();

 private:
  Attribution() = default;
};
