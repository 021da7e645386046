#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

class Component;

// The delayed calls and routines of one scene, each kept with the component that started
// it so it dies with that component. The scene owns it and runs its two steps at their
// places in the frame; components schedule through their Invoke and StartCoroutine.
class FrameScheduler {
 public:
  FrameScheduler() = default;
  ~FrameScheduler();
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // Due when game time reaches now + seconds; never in the frame that scheduled it, unless
  // it was scheduled before that frame's delayed-call step.
  void AddInvoke(Component* owner, const std::string& name, float seconds, std::function<void()> call);
  // Every pending call of owner, or only those of that name.
  void CancelInvokes(const Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string& name) const;
  // Runs every due call in order of due time, then of scheduling.
  void RunInvokes();

  // Takes a routine that has run up to its first wait; returns its id.
  int AddRoutine(Component* owner, Routine routine);
  void StopRoutine(const Component* owner, int id);
  void StopRoutines(const Component* owner);
  // Resumes every routine whose wait is over.
  void RunRoutines();
  size_t RoutineCount() const { return _routines.size(); }
  // The earliest game time at which a delayed call or a routine wants to run: now for a
  // routine that waits for the next frame or a condition; infinity when nothing waits.
  double NextWake() const;
  // Destroys every routine's frame (the scene going away).
  void Clear();

 private:
  struct InvokeEntry {
    Component* owner;
    std::string name;
    double due;
    long seq;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct RoutineEntry {
    Component* owner;
    int id;
    Routine routine;
    bool stopped = false;
  };

  std::vector<std::unique_ptr<InvokeEntry>> _invokes;
  std::vector<std::unique_ptr<RoutineEntry>> _routines;
  long _invokeSeq = 0;
  int _routineSeq = 0;
};
