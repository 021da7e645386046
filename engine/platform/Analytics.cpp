#include "engine/platform/Analytics.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include <nlohmann/json.hpp>

namespace {
// With 1000 names held, the next event pushes out the oldest.
constexpr size_t kRecentKept = 1000;

struct AnalyticsState {
  std::string file;
  size_t maxBytes = Analytics::kMaxLogBytes;
  std::optional<uintmax_t> size;  // the file's size, once looked up
  std::vector<std::string> recent;
  bool gameAnalytics = false;
  bool warned = false;
};
AnalyticsState& State() {
  static AnalyticsState s;
  return s;
}
}  // namespace

void Analytics::SetLogFile(const std::string& path, size_t maxBytes) {
  State().file = path;
  State().maxBytes = maxBytes;
  State().size.reset();
  State().warned = false;
}

namespace {
// Makes room for a line of `bytes` bytes: moves a file that it would take past the limit
// to the previous-file name. A file that cannot be moved is appended to (logged once).
void Rotate(AnalyticsState& s, size_t bytes) {
  std::error_code ec;
  if (!s.size) {
    const uintmax_t now = std::filesystem::file_size(s.file, ec);
    s.size = ec ? 0 : now;
  }
  if (*s.size == 0 || *s.size + bytes <= s.maxBytes) return;
  const std::string previous = s.file + Analytics::kPreviousSuffix;
  std::filesystem::rename(s.file, previous, ec);
  if (ec) {
    if (!s.warned) Log::Warning("Analytics: cannot move " + s.file + " to " + previous + ": " + ec.message());
    s.warned = true;
    return;
  }
  Log::Info("Analytics: " + s.file + " reached " + std::to_string(*s.size) + " bytes; moved to " + previous);
  s.size = 0;
}
}  // namespace

void Analytics::LogEvent(const std::string& name) { LogEvent(name, nlohmann::json::object()); }

void Analytics::LogEvent(const std::string& name, const nlohmann::json& fields) {
  AnalyticsState& s = State();
  // Only automation takes the recent events; a game that never asks keeps the last ones.
  if (s.recent.size() >= kRecentKept) s.recent.erase(s.recent.begin());
  s.recent.push_back(name);
  const auto replace = nlohmann::json::error_handler_t::replace;
  Log::Info("Analytics event: " + name + (fields.empty() ? "" : " " + fields.dump(-1, ' ', false, replace)));
  if (s.file.empty()) return;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  nlohmann::json line = {{"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                         {"event", name}};
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (it.key() != "time_ms" && it.key() != "event") line[it.key()] = it.value();
  // A stray byte in a text member must not lose the event: it is written replaced.
  const std::string text = line.dump(-1, ' ', false, replace) + '\n';
  Rotate(s, text.size());
  std::ofstream out(s.file, std::ios::app | std::ios::binary);
  if (!out) {
    if (!s.warned) Log::Warning("Analytics: cannot append to " + s.file);
    s.warned = true;
    s.size.reset();
    return;
  }
  out << text;
  out.flush();
  if (out)
    *s.size += text.size();
  else
    s.size.reset();  // looked up again before the next line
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
