#pragma once
#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <string>
#include <vector>

// The analytics service of this desktop build: every event is appended, with a
// timestamp, to a local log file (one JSON object per line) and kept in memory for the
// automation state. The game-analytics service is only initialised.
//
// The log is bounded: a line that would take the file past maxBytes first moves the file
// to the previous-file name (the path with ".1" added, replacing an older one), and the
// line starts a new file. Lines are never split, so each file holds whole events.
class Analytics {
 public:
  static constexpr const char* AppOpenEvent = "app_open";
  // 4 MiB: some 16,000 answers at about 250 bytes each, plus the other events.
  static constexpr size_t kMaxLogBytes = size_t{4} << 20;
  static constexpr const char* kPreviousSuffix = ".1";

  static void SetLogFile(const std::string& path, size_t maxBytes = kMaxLogBytes);
  static void LogEvent(const std::string& name);
  // The same with members of its own, written into the event's line beside "time_ms" and
  // "event" (an object; members of those two names are ignored).
  static void LogEvent(const std::string& name, const nlohmann::json& fields);
  static void InitializeGameAnalytics();
  static bool gameAnalyticsInitialized();

  // Events since the last call, oldest first.
  static std::vector<std::string> TakeRecent();
};
