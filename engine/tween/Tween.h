#pragma once
#include <memory>

#include "engine/tween/TweenOptions.h"

// Handle to one running tween, returned by the Tweens shortcuts and by a Sequence. Cheap
// to copy; empty (every call a no-op) when default-made or once the tween has ended.
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;

 private:
  friend class Tweens;
  friend class Sequence;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenOptions<Tween>(std::move(core)) {}
};
