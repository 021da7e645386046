#pragma once
#include <algorithm>
#include <string>
#include <vector>

// Names of the rectangle, trap and second-network managers set up so far, each once, in
// the order of their first set-up (for the automation state and the readiness tests).
inline std::vector<std::string>& AdSlotSetUpLog() {
  static std::vector<std::string> log;
  return log;
}

inline void RecordAdSlotSetUp(const std::string& name) {
  auto& log = AdSlotSetUpLog();
  if (std::find(log.begin(), log.end(), name) == log.end()) log.push_back(name);
}
