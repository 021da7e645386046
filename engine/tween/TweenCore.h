#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

class GameObject;
class Component;

// The timing half of every tween and sequence: turns elapsed time into a loop cycle and
// an eased progress, runs the callbacks in their fixed order and decides completion.
// Subclasses only map that progress to an effect (a value, or a timeline of elements).
// Held by the scene's TweenManager, or by the sequence it was nested into, and belongs to
// the component or object given as its owner; game code holds it only through Tween /
// Sequence handles.
class TweenCore {
 public:
  // Times this close to a cycle boundary count as on it, so whole frames of 1/60 s land
  // on a 0.5 s end exactly instead of a hair past it.
  static constexpr double kSnap = 1e-5;

  explicit TweenCore(double duration, Ease ease);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Options. Delay and loops are fixed once the tween has started or was nested.
  Ease ease;
  bool autoKill = true;
  bool independentUpdate = false;  // steps with real time, ignoring the time scale
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
  void SetDelay(float seconds);
  virtual void SetLoops(int loops, LoopType type);
  // The tween stops quietly once `life` expires (its owner was destroyed).
  void SetOwner(std::weak_ptr<void> life);

  // One manager step of a top-level tween: delay first, then time.
  void Advance(double dt);
  // Puts the tween at this much time from its start (all cycles); a sequence drives its
  // nested tweens this way. `jump` skips start, step-complete and a sequence's callbacks.
  void GotoElapsed(double elapsed, bool jump);
  // Back to the start value without callbacks (a sequence beginning its next cycle).
  void Rewind();
  void Kill() { _killed = true; }
  // Jumps to the end of the last cycle; endless tweens cannot complete.
  void Complete();
  // True (and the tween killed, without a word: an owner going is a normal event) once
  // its owner has been destroyed.
  bool OwnerLost();

  double duration;  // one cycle
  int loops() const { return _loops; }
  LoopType loopType() const { return _loopType; }
  float delay() const { return _delay; }
  double FullDuration() const;  // all cycles; infinite when endless

  bool killed() const { return _killed; }
  bool complete() const { return _complete; }
  bool started() const { return _startupDone; }
  bool playing() const { return _playing && !_complete && !_killed; }
  void SetPlaying(bool on) { _playing = on; }
  TweenCore* parent() const { return _parent; }
  void SetParent(TweenCore* parent) { _parent = parent; }
  bool locked() const { return _startupDone || _parent; }

 protected:
  // First step (after the delay): read start values.
  virtual void Startup() {}
  // The effect at this eased progress of cycle `cycle` (the previous step showed `prevCycle`).
  virtual void Apply(float eased, int cycle, int prevCycle, bool jump) = 0;
  virtual void ApplyRewind() = 0;
  // Runs a callback, logging and containing anything it throws.
  void Fire(const std::function<void()>& f, const char* what);

 private:
  bool Guarded(const std::function<void()>& f, const char* what);

  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  float _delay = 0;
  std::weak_ptr<void> _owner;
  bool _hasOwner = false;
  TweenCore* _parent = nullptr;

  double _elapsed = 0;
  double _delayElapsed = 0;
  int _cycle = 0;
  int _completedLoops = 0;
  bool _delayDone = false;
  bool _startupDone = false;
  bool _playedOnce = false;
  bool _complete = false;
  bool _playing = true;
  bool _killed = false;
};
