#pragma once
#include <string>
#include <vector>

// Names of the rectangle, trap and second-network managers set up so far, in call order
// (for the automation state and the readiness tests).
inline std::vector<std::string>& AdSlotSetUpLog() {
  static std::vector<std::string> log;
  return log;
}
