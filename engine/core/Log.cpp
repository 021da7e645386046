#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool echo = true;
  // Work on other threads may log too. Recursive: a sink may log or add a sink.
  std::recursive_mutex lock;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Info(const std::string& line) { Write(LogLevel::Info, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, const std::string& line) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  // A sink may add or remove sinks while it runs; iterate over a copy.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard guard(State().lock);
  State().sinks.erase(id);
}

void Log::SetEcho(bool on) {
  std::lock_guard guard(State().lock);
  State().echo = on;
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
