/*
 * Turns elapsed time into a cycle, an eased progress and callbacks. Advance uses up the delay and
 * passes the running total to GotoElapsed, which Complete and a parent sequence also call
 * directly. That one step reads start values on first use, applies the effect, fires callbacks and
 * decides whether the tween ends. Subclass hooks and callbacks run through Guarded, where an
 * exception kills the tween.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"

TweenCore::TweenCore(double duration_, Ease ease_) : ease(ease_), duration(std::max(0.0, duration_)) {}

void TweenCore::SetDelay(float seconds) {
  if (locked()) {
    Log::Warning("SetDelay ignored: the tween has already started or sits in a sequence");
    return;
  }
  _delay = std::max(0.0f, seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (locked()) {
    Log::Warning("SetLoops ignored: the tween has already started or sits in a sequence");
    return;
  }
  // Any negative count is stored as -1 for endless, and 0 becomes 1.
  _loops = loops < 0 ? -1 : std::max(1, loops);
  _loopType = type;
}

void TweenCore::SetOwner(std::weak_ptr<void> life) {
  _owner = std::move(life);
  // An empty weak_ptr also reports expired, so this flag tells a tween without an owner from one
  // whose owner has gone.
  _hasOwner = true;
}

double TweenCore::FullDuration() const {
  if (_loops < 0) return std::numeric_limits<double>::infinity();
  return duration * _loops;
}

bool TweenCore::OwnerLost() {
  if (!_hasOwner || !_owner.expired()) return false;
  _killed = true;
  return true;
}

void TweenCore::Advance(double dt) {
  if (!playing() || OwnerLost()) return;
  if (!_delayDone) {
    _delayElapsed += dt;
    if (_delayElapsed + kSnap < _delay) return;
    // The part of this frame beyond the delay already counts as playing time.
    dt = std::max(0.0, _delayElapsed - _delay);
    _delayDone = true;
  }
  _elapsed += dt;
  GotoElapsed(_elapsed, false);
}

void TweenCore::Complete() {
  if (_killed || _complete || _loops < 0) return;
  _delayDone = true;
  _elapsed = FullDuration();
  GotoElapsed(_elapsed, true);
}

void TweenCore::Rewind() {
  // Before startup no start value has been read, so there is nothing to go back to. The startup
  // and OnStart flags stay set, so neither runs again in later cycles.
  if (!_startupDone || _killed || OwnerLost()) return;
  _elapsed = 0;
  _cycle = 0;
  _completedLoops = 0;
  _complete = false;
  Guarded([this] { ApplyRewind(); }, "rewinding a tween");
}

void TweenCore::GotoElapsed(double elapsed, bool jump) {
  if (_killed || OwnerLost()) return;
  int completed, cycle;
  double position;
  if (duration <= 0) {
    // A zero-length cycle finishes in the step that reaches it.
    completed = _loops < 0 ? _completedLoops + 1 : _loops;
    cycle = completed - 1;
    position = 0;
  } else {
    elapsed = std::max(0.0, elapsed);
    // With three cycles of 0.5, elapsed 1.2 gives two completed cycles and position 0.2 in cycle
    // 2. Elapsed 1.0 also gives two completed, but shows position 0.5 of cycle 1.
    double cycles = std::floor((elapsed + kSnap) / duration);
    if (_loops >= 0 && cycles >= _loops) {
      completed = _loops;
      cycle = _loops - 1;
      position = duration;
    } else {
      // The cap keeps the cast within int range on a very long endless run.
      completed = static_cast<int>(std::min(cycles, 1e9));
      double rest = elapsed - cycles * duration;
      // Landing on a boundary shows the end of the cycle just finished, not the start of the next.
      if (completed > 0 && rest < kSnap) {
        cycle = completed - 1;
        position = duration;
      } else {
        cycle = completed;
        position = std::clamp(rest, 0.0, duration);
      }
    }
  }
  _elapsed = elapsed;

  if (!_startupDone) {
    _startupDone = true;
    _delayDone = true;
    if (!Guarded([this] { Startup(); }, "starting a tween")) return;
  }
  // A jump leaves the flag unset, so OnStart can still fire on a later normal step.
  if (!_playedOnce && !jump) {
    _playedOnce = true;
    Fire(onStart, "OnStart");
    if (_killed) return;
  }

  int prevCycle = _cycle;
  int prevCompleted = _completedLoops;
  bool wasComplete = _complete;
  // Stored before the effect and callbacks run, so a callback asking complete() sees this step's
  // result; the old values stay in locals for the comparisons below.
  _cycle = cycle;
  _completedLoops = completed;
  _complete = _loops >= 0 && completed >= _loops;

  float progress = duration > 0 ? static_cast<float>(position / duration) : 1.0f;
  // Odd cycles mirror progress before easing: 0.2 of the way through evaluates the curve at 0.8.
  if (_loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
  float eased = Easing::Evaluate(ease, progress);
  if (!Guarded([&] { Apply(eased, cycle, prevCycle, jump); }, "applying a tween")) return;
  if (_killed) return;

  Fire(onUpdate, "OnUpdate");
  // A long step fires once per cycle boundary crossed, so going from 0 to 2 completed fires twice
  // unless a callback kills the tween.
  if (!jump)
    for (int i = prevCompleted; i < completed && !_killed && onStepComplete; ++i) Fire(onStepComplete, "OnStepComplete");
  if (_killed) return;
  // Fires only on the change to complete. Rewind clears the flag, so a nested tween fires again in
  // each sequence cycle.
  if (_complete && !wasComplete) Fire(onComplete, "OnComplete");
  // A nested tween stays alive because its sequence may have to rewind it for another cycle.
  if (_complete && autoKill && !_parent) _killed = true;
}

void TweenCore::Fire(const std::function<void()>& f, const char* what) {
  if (f) Guarded(f, what);
}

// False means the tween is now killed. Fire drops this result, which is why its callers test
// _killed before going on.
bool TweenCore::Guarded(const std::function<void()>& f, const char* what) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + what + " of a tween: " + e.what() + "; the tween stops");
  } catch (...) {
    Log::Error(std::string("Unknown exception in ") + what + " of a tween; the tween stops");
  }
  _killed = true;
  return false;
}
