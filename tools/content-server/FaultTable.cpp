/*
 * Keeps fault rules by path, with Set, Reset and Take each holding the mutex throughout.
 */
#include "tools/content-server/FaultTable.h"

void FaultTable::Set(const std::string& path, const Fault& fault, long times) {
  std::lock_guard lock(_mutex);
  if (times == 0)
    _rules.erase(path);
  else
    _rules[path] = Rule{fault, times};
}

void FaultTable::Reset() {
  std::lock_guard lock(_mutex);
  _rules.clear();
}

Fault FaultTable::Take(const std::string& path) {
  std::lock_guard lock(_mutex);
  auto it = _rules.find(path);
  if (it == _rules.end()) it = _rules.find("*");
  if (it == _rules.end()) return {};
  Fault fault = it->second.fault;
  // A negative count is never decremented, so its rule stays. With 2, the second Take erases it,
  // hence the copy beforehand.
  if (it->second.remaining > 0 && --it->second.remaining == 0) _rules.erase(it);
  return fault;
}
