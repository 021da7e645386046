/*
 * Registers a sink with Log for the lifetime of a test's scope, so tests can compare the recorded
 * lines with or without their levels, or clear them between steps.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Collects the log lines written while it lives, and keeps them off standard error.
class LogCapture {
 public:
  LogCapture() {
    Log::SetEcho(false);
    _sink = Log::AddSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
  }
  ~LogCapture() {
    Log::RemoveSink(_sink);
    Log::SetEcho(true);
  }
  // The sink holds this object's address and the destructor removes it by number, so a copy would
  // remove the sink while the first object still relied on it.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& [level, line] : lines) out.push_back(line);
    return out;
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& [level, line] : lines) {
      if (level == LogLevel::Warning) out.push_back(line);
    }
    return out;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int _sink = 0;
};
