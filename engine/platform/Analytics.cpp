/*
 * An event goes to a bounded list in memory, to the log and, when a path is set, to a file as one
 * JSON line. The file is opened anew for each event, so a changed path applies from the next one.
 * An event whose file cannot be opened is still in the list and the log.
 */
#include "engine/platform/Analytics.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include <nlohmann/json.hpp>

namespace {
// With 1000 names held, the next event pushes out the oldest.
constexpr size_t kRecentKept = 1000;

struct AnalyticsState {
  std::string file;
  std::vector<std::string> recent;
  bool gameAnalytics = false;
  bool warned = false;
};
AnalyticsState& State() {
  static AnalyticsState s;
  return s;
}
}  // namespace

void Analytics::SetLogFile(const std::string& path) {
  State().file = path;
  // A new path may warn once of its own.
  State().warned = false;
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, nlohmann::json::object()); }

void Analytics::LogEvent(const std::string& name, const nlohmann::json& fields) {
  AnalyticsState& s = State();
  // Only automation takes the recent events; a game that never asks keeps the last ones.
  if (s.recent.size() >= kRecentKept) s.recent.erase(s.recent.begin());
  s.recent.push_back(name);
  // By default dump throws on invalid UTF-8.
  const auto replace = nlohmann::json::error_handler_t::replace;
  Log::Info("Analytics event: " + name + (fields.empty() ? "" : " " + fields.dump(-1, ' ', false, replace)));
  if (s.file.empty()) return;
  std::ofstream out(s.file, std::ios::app);
  if (!out) {
    if (!s.warned) Log::Warning("Analytics: cannot append to " + s.file);
    s.warned = true;
    return;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  nlohmann::json line = {{"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                         {"event", name}};
  // A non-empty array or plain value has no member names, so it shows in the log but not in the
  // file.
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (it.key() != "time_ms" && it.key() != "event") line[it.key()] = it.value();
  // A stray byte in a text member must not lose the event: it is written replaced.
  out << line.dump(-1, ' ', false, replace) << '\n';
}

void Analytics::InitializeGameAnalytics() {
  State().gameAnalytics = true;
  Log::Info("Game analytics initialised");
}

bool Analytics::gameAnalyticsInitialized() { return State().gameAnalytics; }

std::vector<std::string> Analytics::TakeRecent() {
  std::vector<std::string> out;
  // The swap empties the stored list, so each event is handed out once.
  out.swap(State().recent);
  return out;
}
