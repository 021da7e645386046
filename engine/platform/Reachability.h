#pragma once
#include <optional>

// Whether the internet is reachable by any means. The desktop back end looks for a
// network interface that is up and not loopback; automation and tests set the answer.
class Reachability {
 public:
  static bool IsReachable();
  static void SetOverride(std::optional<bool> reachable);
};
