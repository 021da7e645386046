/*
 * Holds components' delayed calls and suspended routines, and advances those that are due when
 * RunInvokes or RunRoutines is called. Cancelling or stopping merely marks an entry; the run
 * functions erase marked entries after their loops, so a callback can cancel, stop or add work
 * while a loop is under way. Work added during a run waits for a later run of its kind. An
 * exception that escapes a routine's body is logged and ends that routine alone.
 */
#include "engine/scene/FrameScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GuardedStep.h"
#include "engine/scene/Time.h"

namespace {
// Logs and clears the exception a routine ended with; false when it ended normally.
bool ReportRoutineError(Routine::promise_type& p) {
  if (!p.error) return false;
  try {
    std::rethrow_exception(p.error);
  } catch (const std::exception& ex) {
    Log::Error(std::string("Exception in a routine: ") + ex.what());
  } catch (...) {
    Log::Error("Unknown exception in a routine");
  }
  p.error = nullptr;
  return true;
}
}  // namespace

FrameScheduler::~FrameScheduler() = default;

void FrameScheduler::Clear() {
  _routines.clear();
  _invokes.clear();
}

// ---- delayed calls ----

void FrameScheduler::AddInvoke(Component* owner, const std::string& name, float seconds, std::function<void()> call) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = owner;
  e->name = name;
  e->due = Time::time + std::max(0.0f, seconds);
  e->seq = _invokeSeq++;
  e->call = std::move(call);
  _invokes.push_back(std::move(e));
}

void FrameScheduler::CancelInvokes(const Component* owner, const std::string* name) {
  for (auto& e : _invokes)
    if (e->owner == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool FrameScheduler::HasInvoke(const Component* owner, const std::string& name) const {
  for (auto& e : _invokes)
    if (e->owner == owner && !e->cancelled && e->name == name) return true;
  return false;
}

void FrameScheduler::RunInvokes() {
  long limit = _invokeSeq;  // calls scheduled by this step wait for a later frame
  std::vector<InvokeEntry*> due;
  // The small tolerance keeps rounding in the times from delaying a call by a frame.
  for (auto& e : _invokes)
    if (!e->cancelled && e->seq < limit && e->due <= Time::time + 1e-9) due.push_back(e.get());
  // Earlier due times go first and ties follow scheduling order: due 0.5 with seq 7 runs before
  // due 1.0 with seq 5.
  std::stable_sort(due.begin(), due.end(), [](InvokeEntry* a, InvokeEntry* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  for (InvokeEntry* e : due) {
    if (e->cancelled) continue;
    // Marked first, so HasInvoke no longer counts this entry during its own call; a call that
    // schedules itself again adds a separate one.
    e->cancelled = true;
    auto call = std::move(e->call);
    GuardedStep("a delayed call", e->owner, [&] { call(); });
  }
  std::erase_if(_invokes, [](auto& e) { return e->cancelled; });
}

// ---- routines ----

int FrameScheduler::AddRoutine(Component* owner, Routine routine) {
  int id = ++_routineSeq;
  // A routine already finished gets no entry, so its error is reported here and the returned id
  // matches nothing in StopRoutine.
  if (routine.Done()) {
    if (routine.handle()) ReportRoutineError(routine.handle().promise());
    return id;
  }
  auto e = std::make_unique<RoutineEntry>();
  e->owner = owner;
  e->id = id;
  e->routine = std::move(routine);
  _routines.push_back(std::move(e));
  return id;
}

void FrameScheduler::StopRoutine(const Component* owner, int id) {
  for (auto& e : _routines)
    if (e->owner == owner && e->id == id) e->stopped = true;
}

void FrameScheduler::StopRoutines(const Component* owner) {
  for (auto& e : _routines)
    if (e->owner == owner) e->stopped = true;
}

// Earliest time at which something may run, infinity when nothing is pending. Frame and condition
// waits count as now: at time 2.0, a call due at 5.0 and a frame wait give 2.0.
double FrameScheduler::NextWake() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& e : _invokes)
    if (!e->cancelled) next = std::min(next, e->due);
  for (const auto& e : _routines) {
    if (e->stopped || e->routine.Done()) continue;
    const auto& p = e->routine.handle().promise();
    next = std::min(next, p.kind == Routine::WaitKind::Seconds ? double(p.resumeAt) : Time::time);
  }
  return next;
}

void FrameScheduler::RunRoutines() {
  // The count is fixed here and entries are reached by index, as a resumed routine may add others
  // and make the vector reallocate.
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _routines[i].get();
    if (e->stopped || e->routine.Done()) continue;
    auto& p = e->routine.handle().promise();
    bool ready = false;
    switch (p.kind) {
      case Routine::WaitKind::Seconds:
        // The frame test holds even a zero-second wait back until a later frame.
        ready = Time::frameCount > p.waitFrame && Time::time + 1e-9 >= p.resumeAt;
        break;
      case Routine::WaitKind::Frame: ready = Time::frameCount > p.waitFrame; break;
      case Routine::WaitKind::Until:
        if (Time::frameCount > p.waitFrame) {
          try {
            ready = p.until && p.until();
          } catch (const std::exception& ex) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + ex.what());
            e->stopped = true;
          }
        }
        break;
      case Routine::WaitKind::None: ready = true; break;
    }
    if (!ready || e->stopped) continue;
    // Reset before resuming, because the routine records its next wait while it runs; resetting
    // afterwards would erase it.
    p.kind = Routine::WaitKind::None;
    e->routine.handle().resume();
    if (ReportRoutineError(p)) e->stopped = true;
    if (e->routine.Done()) e->stopped = true;
  }
  std::erase_if(_routines, [](auto& e) { return e->stopped; });
}
