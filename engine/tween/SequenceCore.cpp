#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace {
// A step that spans more cycles than this (a tiny looping sequence and a long frame)
// drops the surplus instead of spinning.
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

bool SequenceCore::CanEdit(const char* what) const {
  if (killed()) {
    Log::Warning(std::string(what) + " ignored: the sequence has ended");
    return false;
  }
  if (started()) {
    Log::Warning(std::string(what) + " ignored: the sequence is already playing");
    return false;
  }
  return true;
}

void SequenceCore::Place(Element e) {
  // After every element at the same time, so equal times keep insertion order.
  auto pos = std::find_if(_elements.begin(), _elements.end(), [&](const Element& x) { return x.at > e.at + kSnap; });
  _lastInsert = e.at;
  _elements.insert(pos, std::move(e));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("Adding a tween to a sequence")) return false;
  if (!tween || tween->killed()) {
    Log::Warning("A tween that has ended cannot be added to a sequence");
    return false;
  }
  if (tween->started() || tween->parent()) {
    Log::Warning("A tween that has started or already sits in a sequence cannot be added to another");
    return false;
  }
  for (const TweenCore* p = this; p; p = p->parent())
    if (p == tween.get()) {
      Log::Warning("A sequence cannot contain itself");
      return false;
    }
  if (tween->loops() < 0) {
    Log::Warning("Endless loops inside a sequence play once; loop the sequence instead");
    tween->SetLoops(1, tween->loopType());
  }
  at = std::max(0.0, at) + tween->delay();
  tween->SetParent(this);
  duration = std::max(duration, at + tween->FullDuration());
  Place({at, tween, nullptr});
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanEdit("Adding a callback to a sequence")) return false;
  at = std::max(0.0, at);
  duration = std::max(duration, at);
  Place({at, nullptr, std::move(callback)});
  return true;
}

void SequenceCore::AppendInterval(double seconds) {
  if (!CanEdit("AppendInterval")) return;
  // The interval is not an element, but it moves the Join point to where it begins.
  _lastInsert = duration;
  duration += std::max(0.0, seconds);
}

void SequenceCore::SetLoops(int loops, LoopType type) {
  if (type != LoopType::Restart) {
    Log::Warning("A sequence loops by restarting; the requested loop type is ignored");
    type = LoopType::Restart;
  }
  TweenCore::SetLoops(loops, type);
}

void SequenceCore::Apply(float eased, int cycle, int prevCycle, bool jump) {
  double target = std::clamp(duration * eased, 0.0, duration);
  for (int c = prevCycle, n = 0; c < cycle && n < kMaxCyclesPerStep; ++c, ++n) {
    Sweep(duration, jump);
    if (killed()) return;
    ApplyRewind();
  }
  Sweep(target, jump);
}

void SequenceCore::ApplyRewind() {
  // Last element first, so a property shared by several elements ends at the first one's start.
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it)
    if (it->tween && !it->tween->killed()) it->tween->Rewind();
  _playhead = 0;
  _freshCycle = true;
}

void SequenceCore::Sweep(double to, bool jump) {
  double from = _playhead;
  bool fresh = _freshCycle;
  _playhead = to;
  _freshCycle = false;
  // Elements cannot be added once the sequence plays, so indexes stay valid while callbacks run.
  for (size_t i = 0; i < _elements.size(); ++i) {
    Element& e = _elements[i];
    if (e.at > to + kSnap) break;
    if (!e.tween) {
      bool due = fresh || e.at > from + kSnap;
      if (due && !jump) Fire(e.callback, "a sequence callback");
    } else {
      TweenCore& t = *e.tween;
      if (t.killed() || t.OwnerLost()) continue;
      double full = t.FullDuration();
      double local = std::clamp(to - e.at, 0.0, full);
      if (t.complete() && local >= full - kSnap) continue;
      t.GotoElapsed(local, jump);
    }
    if (killed()) return;
  }
}
