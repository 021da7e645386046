#pragma once
#include <map>
#include <mutex>
#include <string>

#include "tools/content-server/Fault.h"

// The faults set at run time through the control endpoint, one rule per request path
// ("*" for every path), each for a number of requests or until reset. Shared by the
// server's worker threads.
class FaultTable {
 public:
  // times < 0: until reset; otherwise the next `times` requests of that path.
  void Set(const std::string& path, const Fault& fault, long times);
  void Reset();
  // The fault for one request of path, counting it against the rule's remaining uses;
  // a rule for the exact path wins over "*".
  Fault Take(const std::string& path);

 private:
  struct Rule {
    Fault fault;
    long remaining;
  };
  std::mutex _mutex;
  std::map<std::string, Rule> _rules;
};
