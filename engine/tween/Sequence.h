#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

class SequenceCore;

// Handle to a tween timeline, built by chaining before its first step:
//   Tweens::NewSequence(*this).Append(fadeIn).AppendInterval(0.1f).AppendCallback(show);
// Append puts an element at the end; Join at the start of the last placed element
// (an interval or callback counts as placed); Insert at a fixed time. The sequence stops
// with its owner, so its callbacks should reach only into what its owner outlives.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  // Also a Tween: it can be nested into another sequence or kept in a Tween field.
  operator Tween() const { return Tween(_core); }  // NOLINT(google-explicit-constructor)

 private:
  friend class Tweens;
  explicit Sequence(std::weak_ptr<TweenCore> core) : TweenOptions<Sequence>(std::move(core)) {}
  std::shared_ptr<SequenceCore> timeline(const char* what) const;
  static std::shared_ptr<TweenCore> CoreOf(const Tween& tween);
};
