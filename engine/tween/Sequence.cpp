/*
 * Builds a timeline through chained calls, each forwarded to the SequenceCore behind the handle.
 * The calls differ in the time they pass on: the current end, the last placed time, or one given
 * by the caller. Each returns the handle even when nothing was added, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

std::shared_ptr<SequenceCore> Sequence::timeline(const char* what) const {
  // The unchecked downcast relies on Tweens::NewSequence, which builds its handles over a
  // SequenceCore.
  auto c = std::static_pointer_cast<SequenceCore>(_core.lock());
  if (!c) Log::Warning(std::string(what) + " ignored: the sequence has ended");
  return c;
}

std::shared_ptr<TweenCore> Sequence::CoreOf(const Tween& tween) { return tween.core(); }

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = timeline("Append")) s->Insert(s->duration, CoreOf(tween));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // lastInsert includes the previous tween's delay: after one placed at 1 with delay 0.5, this
  // joins at 1.5.
  if (auto s = timeline("Join")) s->Insert(s->lastInsert(), CoreOf(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (auto s = timeline("Insert")) s->Insert(at, CoreOf(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = timeline("AppendInterval")) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto s = timeline("AppendCallback")) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto s = timeline("InsertCallback")) s->InsertCallback(at, std::move(callback));
  return *this;
}
