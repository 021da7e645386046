#include "engine/platform/Analytics.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include <nlohmann/json.hpp>

namespace {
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
  State().warned = false;
}

void Analytics::LogEvent(const std::string& name) {
  AnalyticsState& s = State();
  // Only automation takes the recent events; a game that never asks keeps the last ones.
  if (s.recent.size() >= kRecentKept) s.recent.erase(s.recent.begin());
  s.recent.push_back(name);
  Log::Info("Analytics event: " + name);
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
  out << line.dump() << '\n';
}

void Analytics::InitializeGameAnalytics() {
  State().gameAnalytics = true;
  Log::Info("Game analytics initialised");
}

bool Analytics::gameAnalyticsInitialized() { return State().gameAnalytics; }

std::vector<std::string> Analytics::TakeRecent() {
  std::vector<std::string> out;
  out.swap(State().recent);
  return out;
}
