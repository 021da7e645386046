#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"
#include "engine/tween/ValueTween.h"

class RectTransform;

// Where game code starts tweens. Every tween has an owner: the rectangle's object for the
// rectangle shortcuts, else the TweenOwner passed first. Each call creates the tween in
// the manager of the owner's scene and returns its handle; nothing changes until the
// manager's next step, which reads the start value, and the tween stops quietly once its
// owner is destroyed. Default ease OutQuad (a sequence: Linear), one cycle, auto-killed
// when complete.
//   Tweens::LocalMoveY(header.transform(), 609, 0.3f);
//   _myAction = Tweens::Scale(rect, peak, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//   Tweens::NewSequence(*this).Append(UiTweens::Fade(*fade, 0, 0.3f)).AppendCallback(done);
class Tweens {
 public:
  // Any float, int, Vector2, Vector3 or Color through a getter and a setter; the value
  // type is what the getter returns. Ints round half to even.
  //   Tweens::To(*this, [this] { return volume; }, [this](float v) { volume = v; }, 0.0f, 1.0f);
  template <class Get, class Set>
  static Tween To(TweenOwner owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Get&>>;
    return Register(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration), owner);
  }
  // A plain number from `from` to `to`, handed to `onValue` on every step.
  static Tween Float(TweenOwner owner, float from, float to, float duration, std::function<void(float)> onValue);
  // Changes only the alpha of a colour, re-reading the colour on every step so other
  // changes to it survive.
  static Tween Fade(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                    float duration);

  // Shortcuts on a rectangle; each belongs to the rectangle's object.
  static Tween LocalMove(RectTransform& rect, Vector3 end, float duration);
  // One axis only; the other axes are re-read every step, so an x and a y tween can run together.
  static Tween LocalMoveX(RectTransform& rect, float end, float duration);
  static Tween LocalMoveY(RectTransform& rect, float end, float duration);
  static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
  static Tween Scale(RectTransform& rect, Vector3 end, float duration);
  static Tween Scale(RectTransform& rect, float end, float duration);
  static Tween ScaleY(RectTransform& rect, float end, float duration);
  // World (canvas) position of the rectangle's pivot.
  static Tween Move(RectTransform& rect, Vector3 end, float duration);

  // A timeline that stops with its owner (its nested tweens also stop with their own).
  static Sequence NewSequence(TweenOwner owner);

 private:
  static Tween Register(std::shared_ptr<TweenCore> core, const TweenOwner& owner);
  static Tween LocalMoveAxis(RectTransform& rect, float Vector3::*axis, float end, float duration);
  template <class T>
  static Tween OnRect(RectTransform& rect, std::function<T()> get, std::function<void(T)> set, T end, float duration);
};
