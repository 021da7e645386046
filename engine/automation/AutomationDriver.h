#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class App;

// The JSON-lines driver behind --automation and the scenario tests: one command object
// per line in, one answer object per line out. Commands are registered by name, so each
// subsystem adds its own; "state" gathers what every state provider reports plus the
// log lines since the last state. docs/automation.md is the reference.
class AutomationDriver {
 public:
  using Handler = std::function<nlohmann::json(const nlohmann::json&)>;
  using StateProvider = std::function<void(nlohmann::json&)>;

  explicit AutomationDriver(App& app);
  ~AutomationDriver();
  AutomationDriver(const AutomationDriver&) = delete;
  AutomationDriver& operator=(const AutomationDriver&) = delete;

  void AddCommand(const std::string& name, Handler handler);
  void AddStateProvider(StateProvider provider);
  // A rule of the game's own for the ui_check command: appends findings
  // ({"kind","path","detail"}) to the array it is given.
  using CheckRule = std::function<void(nlohmann::json& findings)>;
  void AddCheckRule(CheckRule rule) { _checkRules.push_back(std::move(rule)); }
  const std::vector<CheckRule>& checkRules() const { return _checkRules; }

  nlohmann::json Execute(const nlohmann::json& command);
  std::string ExecuteLine(const std::string& line);
  // Reads commands until "quit" or the end of input; a line longer than the cap is answered
  // with an error and skipped to its end. Returns the exit status.
  int Run(std::istream& in, std::ostream& out);

  bool quit() const { return _quit; }
  App& app() { return _app; }

 private:
  // A command is a few hundred bytes; this bounds what a hostile line can cost: a longer
  // line is refused (the rest of it skipped). Nesting is bounded by BoundedJson, before any
  // handler walks or copies the command recursively.
  static constexpr size_t kMaxLineBytes = 65536;

  App& _app;
  std::map<std::string, Handler> _commands;
  std::vector<StateProvider> _providers;
  std::vector<CheckRule> _checkRules;
  static constexpr size_t kLogKept = 20000;
  std::vector<nlohmann::json> _log;
  int _logDropped = 0;  // times older lines were dropped since the last state
  int _sink = 0;
  bool _quit = false;
};
