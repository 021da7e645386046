#pragma once
#include <string>

class Component;
class Sequence;

// How the title, the prologue and the case list enter the play screen: prepare it, wait
// 0.1 s, clear IsRetry and switch to it at once. Also the "Play_<case>_<section>" event
// those screens send, with one-based numbers for the zero-based selection.
class PlayEntry {
 public:
  // Appends the three steps to `seq` (which the caller owns and targets).
  static void AppendTo(Sequence& seq);
  // A new sequence of just those steps, stopped with `owner`.
  static void Start(Component& owner);
  // "Play_" + (SelectStageName + 1) + "_" + (CurrentSection + 1).
  static std::string PlayEventName();
  static void SendPlayEvent();
};
