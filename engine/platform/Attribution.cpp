/*
 * The service object holds no data: its calls share one static state. SendEvent keeps the name in
 * memory, logs it, then appends a JSON line to the file. It depends on neither the key check,
 * which only warns, nor Connect, which only counts and logs.
 */
#include "engine/platform/Attribution.h"

#include <cctype>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"

namespace {
constexpr size_t kRecentKept = 256;

struct AttributionState {
  std::vector<std::string> recent;
  int connects = 0;
  bool keyWarned = false;
  bool fileWarned = false;
};
AttributionState& State() {
  static AttributionState s;
  return s;
}

bool WellFormedKey(const std::string& key) {
  if (key.size() != 32) return false;
  // The unsigned type matters: std::isdigit is undefined for negative values, which bytes above
  // 0x7F can be as plain char.
  for (unsigned char c : key)
    if (!std::isdigit(c) && !(c >= 'A' && c <= 'Z')) return false;
  return true;
}
}  // namespace

Attribution& Attribution::GetInstance(const std::string& apiKey) {
  static Attribution service;
  AttributionState& s = State();
  // Warns once per process, and the caller gets the service either way.
  if (!WellFormedKey(apiKey) && !s.keyWarned) {
    Log::Warning("Attribution: the API key setting is not 32 capital letters and digits");
    s.keyWarned = true;
  }
  return service;
}

void Attribution::Connect() {
  ++State().connects;
  Log::Info("Attribution: connected");
}

void Attribution::SendEvent(const std::string& name) {
  AttributionState& s = State();
  // At 256 names the oldest makes room, so TakeRecent returns at most 256.
  if (s.recent.size() >= kRecentKept) s.recent.erase(s.recent.begin());
  s.recent.push_back(name);
  Log::Info("Attribution event: " + name);
  // The path is worked out for each event, which also recreates a missing data folder.
  std::ofstream out(LogPath(), std::ios::app);
  if (!out) {
    if (!s.fileWarned) Log::Warning("Attribution: cannot append to " + LogPath());
    s.fileWarned = true;
    return;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  nlohmann::json line = {{"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                         {"event", name}};
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::vector<std::string> Attribution::TakeRecent() {
  std::vector<std::string> out;
  out.swap(State().recent);
  return out;
}

int Attribution::connectCount() { return State().connects; }

std::string Attribution::LogPath() { return DataDirectory::Path() + "/" + LOG_FILE; }
