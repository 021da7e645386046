#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

// A tween of one value through a getter and a setter: the effect half of a tween. The
// start value is read on the first step, so a tween created now starts from wherever
// the value stands when the manager first reaches it.
template <class T>
class ValueTween : public TweenCore {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
      : TweenCore(duration, Ease::OutQuad), _get(std::move(get)), _set(std::move(set)), _end(end) {}

 protected:
  void Startup() override {
    _start = _get ? _get() : _end;
    _change = TweenValue<T>::Change(_start, _end);
  }
  void Apply(float eased, int cycle, int, bool) override {
    double k = loopType() == LoopType::Incremental ? cycle + static_cast<double>(eased) : eased;
    if (_set) _set(TweenValue<T>::At(_start, _change, k));
  }
  void ApplyRewind() override {
    if (_set) _set(_start);
  }

 private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _start{};
  T _end;
  T _change{};
};
