#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The analytics service of this desktop build: every event is appended, with a
// timestamp, to a local log file (one JSON object per line) and kept in memory for the
// automation state. The game-analytics service is only initialised.
class Analytics {
 public:
  static constexpr const char* AppOpenEvent = "app_open";

  static void SetLogFile(const std::string& path);
  static void LogEvent(const std::string& name);
  // The same with members of its own, written into the event's line beside "time_ms" and
  // "event" (an object; members of those two names are ignored).
  static void LogEvent(const std::string& name, const nlohmann::json& fields);
  static void InitializeGameAnalytics();
  static bool gameAnalyticsInitialized();

  // Events since the last call, oldest first.
  static std::vector<std::string> TakeRecent();
};
