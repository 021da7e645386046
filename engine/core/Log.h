#pragma once
#include <functional>
#include <string>

enum class LogLevel { Info, Warning, Error };

// The engine's log: plain lines at three levels. Lines go to standard error (unless
// echo is off, as in automation where stdout carries the protocol) and to every sink,
// which is how the automation driver and tests collect them.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(const std::string& line);
  static void Warning(const std::string& line);
  static void Error(const std::string& line);
  static void Write(LogLevel level, const std::string& line);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetEcho(bool on);
  static const char* LevelName(LogLevel level);
};
