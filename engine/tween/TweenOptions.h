#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

// The chainable options and controls shared by the Tween and Sequence handles. A handle
// holds its tween weakly: once the tween has ended and the manager has let it go, every
// call is a harmless no-op, so a stored handle can always be killed.
template <class Self>
class TweenOptions {
 public:
  Self& SetEase(Ease e) { return With([&](TweenCore& c) { c.ease = e; }); }
  Self& SetDelay(float seconds) { return With([&](TweenCore& c) { c.SetDelay(seconds); }); }
  // n cycles in all; -1 loops without end (and never completes).
  Self& SetLoops(int n, LoopType type = LoopType::Restart) { return With([&](TweenCore& c) { c.SetLoops(n, type); }); }
  Self& SetAutoKill(bool on) { return With([&](TweenCore& c) { c.autoKill = on; }); }
  // true: steps with real time, so it runs on while the game's time scale is 0.
  Self& SetUpdate(bool independent) { return With([&](TweenCore& c) { c.independentUpdate = independent; }); }
  Self& OnStart(std::function<void()> f) { return With([&](TweenCore& c) { c.onStart = std::move(f); }); }
  Self& OnUpdate(std::function<void()> f) { return With([&](TweenCore& c) { c.onUpdate = std::move(f); }); }
  Self& OnStepComplete(std::function<void()> f) { return With([&](TweenCore& c) { c.onStepComplete = std::move(f); }); }
  Self& OnComplete(std::function<void()> f) { return With([&](TweenCore& c) { c.onComplete = std::move(f); }); }

  Self& Pause() { return Control("Pause", [](TweenCore& c) { c.SetPlaying(false); }); }
  Self& Play() { return Control("Play", [](TweenCore& c) { c.SetPlaying(true); }); }
  // Stops where it stands without its complete; with `complete`, jumps to the end first
  // (its own complete fires, callbacks inside a sequence do not).
  void Kill(bool complete = false) {
    Control("Kill", [&](TweenCore& c) {
      if (complete) c.Complete();
      c.Kill();
    });
  }
  // Jumps to the end value and fires the complete; endless tweens cannot complete.
  void Complete() {
    Control("Complete", [](TweenCore& c) { c.Complete(); });
  }

  // Alive: not yet killed or finished.
  bool IsActive() const {
    auto c = _core.lock();
    return c && !c->killed();
  }
  bool IsPlaying() const {
    auto c = _core.lock();
    return c && c->playing();
  }

 protected:
  TweenOptions() = default;
  explicit TweenOptions(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}
  std::shared_ptr<TweenCore> core() const { return _core.lock(); }

  std::weak_ptr<TweenCore> _core;

 private:
  template <class F>
  Self& With(F&& f) {
    if (auto c = _core.lock()) f(*c);
    return static_cast<Self&>(*this);
  }
  // Playback controls belong to the outermost tween: a nested one follows its sequence.
  template <class F>
  Self& Control(const char* what, F&& f) {
    if (auto c = _core.lock()) {
      if (c->parent())
        Log::Warning(std::string(what) + " ignored: the tween is part of a sequence; control the sequence");
      else
        f(*c);
    }
    return static_cast<Self&>(*this);
  }
};
