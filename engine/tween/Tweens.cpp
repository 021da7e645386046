/*
 * Creates tweens by wrapping a getter and a setter in a ValueTween and passing it to Register,
 * which ties it to its owner and hands it to the manager of the owner's scene. The rectangle
 * shortcuts go through OnRect, which makes the rectangle's object the owner. Their lambdas hold a
 * raw pointer to the rectangle, so they depend on it lasting as long as that object. A refused
 * tween yields an empty handle, on which chained options do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

Tween Tweens::Register(std::shared_ptr<TweenCore> core, const TweenOwner& owner) {
  if (!owner.given()) {
    Log::Error("A tween was created without an owner; it will not run");
    return Tween();
  }
  TweenManager* manager = TweenManager::Of(owner.scene());
  if (!manager) {
    Log::Error("A tween's owner is in no scene with a tween manager; the tween will not run");
    return Tween();
  }
  core->SetOwner(owner.life());
  // Taken before the move below empties core. The handle stays weak, so keeping one does not keep
  // the tween alive.
  std::weak_ptr<TweenCore> handle = core;
  manager->Add(std::move(core));
  return Tween(handle);
}

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Tweens::OnRect(RectTransform& rect, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Register(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration),
                  TweenOwner(rect.gameObject()));
}

Tween Tweens::Float(TweenOwner owner, float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter returns the captured number, so the start is fixed at the call rather than read
  // from live state.
  return Register(std::make_shared<ValueTween<float>>([from] { return from; }, std::move(onValue), to, duration), owner);
}

Tween Tweens::Fade(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                   float duration) {
  // Checked here because the lambdas below are never empty themselves and would hide a missing
  // function until the first step.
  if (!get || !set) {
    Log::Error("Fade needs both a colour getter and a setter");
    return Tween();
  }
  auto getAlpha = [get] { return get().a; };
  auto setAlpha = [get, set](float a) {
    Color c = get();
    c.a = a;
    set(c);
  };
  return Register(std::make_shared<ValueTween<float>>(getAlpha, setAlpha, endAlpha, duration), owner);
}

Tween Tweens::LocalMove(RectTransform& rect, Vector3 end, float duration) {
  RectTransform* r = &rect;
  return OnRect<Vector3>(rect, [r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); }, end,
                         duration);
}

// The pointer to member selects the component, so x and y share one body. Position is only
// reachable as a whole vector, hence the read, change and write back on each step.
Tween Tweens::LocalMoveAxis(RectTransform& rect, float Vector3::*axis, float end, float duration) {
  RectTransform* r = &rect;
  return OnRect<float>(
      rect, [r, axis] { return r->localPosition().*axis; },
      [r, axis](float v) {
        Vector3 p = r->localPosition();
        p.*axis = v;
        r->SetLocalPosition(p);
      },
      end, duration);
}

Tween Tweens::LocalMoveX(RectTransform& rect, float end, float duration) { return LocalMoveAxis(rect, &Vector3::x, end, duration); }

Tween Tweens::LocalMoveY(RectTransform& rect, float end, float duration) { return LocalMoveAxis(rect, &Vector3::y, end, duration); }

Tween Tweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  RectTransform* r = &rect;
  return OnRect<Vector2>(rect, [r] { return r->anchoredPosition; }, [r](Vector2 v) { r->anchoredPosition = v; }, end,
                         duration);
}

Tween Tweens::Scale(RectTransform& rect, Vector3 end, float duration) {
  RectTransform* r = &rect;
  return OnRect<Vector3>(rect, [r] { return r->localScale; }, [r](Vector3 v) { r->localScale = v; }, end, duration);
}

// The one factor goes to all three axes, z included: 1.2 becomes {1.2, 1.2, 1.2}.
Tween Tweens::Scale(RectTransform& rect, float end, float duration) { return Scale(rect, Vector3{end, end, end}, duration); }

Tween Tweens::ScaleY(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  // Writes y in place, leaving x and z to whatever else changes them.
  return OnRect<float>(rect, [r] { return r->localScale.y; }, [r](float y) { r->localScale.y = y; }, end, duration);
}

Tween Tweens::Move(RectTransform& rect, Vector3 end, float duration) {
  RectTransform* r = &rect;
  return OnRect<Vector3>(rect, [r] { return r->position(); }, [r](Vector3 v) { r->SetPosition(v); }, end, duration);
}

Sequence Tweens::NewSequence(TweenOwner owner) {
  auto core = std::make_shared<SequenceCore>();
  // A new core is not killed, so an inactive handle here means Register refused it. The empty
  // Sequence then ignores the calls chained onto it.
  if (!Register(core, owner).IsActive()) return Sequence();
  // Register returns a plain Tween, so the Sequence handle is made from the local core; the
  // manager's own reference keeps the timeline alive after this returns.
  return Sequence(std::weak_ptr<TweenCore>(core));
}
