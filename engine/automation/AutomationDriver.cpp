#include "engine/automation/AutomationDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <utility>

#include "engine/app/App.h"
#include "engine/automation/CommandArgs.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Time.h"

AutomationDriver::AutomationDriver(App& app) : _app(app) {
  _sink = Log::AddSink([this](LogLevel level, const std::string& line) {
    // A run that never asks for the state keeps only the latest lines.
    if (_log.size() >= kLogKept) {
      _log.erase(_log.begin(), _log.begin() + kLogKept / 2);
      ++_logDropped;
    }
    _log.push_back({{"level", Log::LevelName(level)}, {"text", line}});
  });

  AddCommand("advance", [this](const nlohmann::json& c) -> nlohmann::json {
    double seconds = CommandArgs::Number(c, "seconds", 0, 3600, 0);
    int frames = CommandArgs::Int(c, "frames", 0, 216000, static_cast<int>(std::lround(seconds * 60.0)));
    _app.Advance(frames);
    return {{"frames", frames}, {"time", Time::time}};
  });
  AddCommand("settle", [this](const nlohmann::json& c) -> nlohmann::json {
    // The virtual clock does not wait for the network: a script that advances two seconds
    // may outrun a real download. This runs frames until the transfers are through, sleeping
    // on their sockets between frames rather than spinning; the time-out is real time.
    double timeout = CommandArgs::Number(c, "timeout", 0, 3600, 10);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    HttpClient& http = HttpClient::Instance();
    long frames = 0;
    while (http.inFlight() > 0 && !_app.quitRequested()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      http.Wait(static_cast<int>(std::min<long long>(left, 16)));
      _app.Advance(1);
      ++frames;
    }
    return {{"frames", frames}, {"time", Time::time}, {"pending", http.inFlight()}};
  });
  AddCommand("state", [this](const nlohmann::json&) -> nlohmann::json {
    nlohmann::json s = {{"frame", Time::frameCount}, {"time", Time::time}, {"realtime", Time::realtimeSinceStartup}};
    for (auto& p : _providers) p(s);
    s["log"] = std::move(_log);
    _log.clear();
    if (_logDropped) s["logDropped"] = std::exchange(_logDropped, 0);
    return s;
  });
  AddCommand("background", [this](const nlohmann::json&) -> nlohmann::json {
    _app.Background();
    _app.Advance(1);
    return nlohmann::json::object();
  });
  AddCommand("foreground", [this](const nlohmann::json&) -> nlohmann::json {
    _app.Foreground();
    _app.Advance(1);
    return nlohmann::json::object();
  });
  AddCommand("quit", [this](const nlohmann::json&) -> nlohmann::json {
    _app.Teardown();
    _quit = true;
    return nlohmann::json::object();
  });
}

AutomationDriver::~AutomationDriver() { Log::RemoveSink(_sink); }

void AutomationDriver::AddCommand(const std::string& name, Handler handler) { _commands[name] = std::move(handler); }
void AutomationDriver::AddStateProvider(StateProvider provider) { _providers.push_back(std::move(provider)); }

nlohmann::json AutomationDriver::Execute(const nlohmann::json& command) {
  if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string())
    return {{"ok", false}, {"error", "a command is an object with a string member \"cmd\""}};
  std::string name = command["cmd"];
  auto it = _commands.find(name);
  if (it == _commands.end()) return {{"ok", false}, {"cmd", name}, {"error", "unknown command"}};
  try {
    nlohmann::json answer = it->second(command);
    if (!answer.is_object()) answer = {{"result", answer}};
    answer["ok"] = true;
    answer["cmd"] = name;
    return answer;
  } catch (const std::exception& e) {
    return {{"ok", false}, {"cmd", name}, {"error", e.what()}};
  }
}

std::string AutomationDriver::ExecuteLine(const std::string& line) {
  // Invalid UTF-8 from outside (in a command or quoted back in an error) must not end
  // the run: it is replaced in the answer.
  auto dump = [](const nlohmann::json& answer) {
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (line.size() > kMaxLineBytes)
    return dump({{"ok", false}, {"error", "command line longer than " + std::to_string(kMaxLineBytes) + " bytes"}});
  nlohmann::json command;
  try {
    // The reader of every outside JSON text: its depth bound holds for every later walk or
    // copy of the command.
    command = BoundedJson::Parse(line);
  } catch (const std::exception& e) {
    return dump({{"ok", false}, {"error", std::string("not JSON: ") + e.what()}});
  }
  return dump(Execute(command));
}

namespace {
// Like std::getline, but keeps at most cap + 1 bytes of the line: a longer one still ends at
// its newline, so the next command is read whole. False at the end of input.
bool ReadLine(std::istream& in, std::string& line, size_t cap) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  for (int ch = buf->sbumpc(); ch != std::char_traits<char>::eof(); ch = buf->sbumpc()) {
    any = true;
    if (ch == '\n') return true;
    if (line.size() <= cap) line.push_back(static_cast<char>(ch));
  }
  in.setstate(std::ios::eofbit);
  return any;
}
}  // namespace

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!_quit && !_app.quitRequested() && ReadLine(in, line, kMaxLineBytes)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << ExecuteLine(line) << '\n' << std::flush;
  }
  if (!_quit) _app.Teardown();  // end of input counts as quit
  return 0;
}
