#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

// The timeline behind a Sequence handle: nested tweens and point callbacks placed at
// times, kept in time order with insertion order among equal times. Each step moves a
// playhead and drives every element it reaches, so a nested tween reads its start value
// only when the playhead gets to it. Built through the handle before its first step.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() : TweenCore(0, Ease::Linear) {}

  // Places a tween at `at` (its own delay added); false (with a warning) when refused.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(double at, std::function<void()> callback);
  void AppendInterval(double seconds);
  // Time of the last placed element: where Join puts the next one.
  double lastInsert() const { return _lastInsert; }

  // Only restart loops are supported for a whole sequence.
  void SetLoops(int loops, LoopType type) override;

 protected:
  void Apply(float eased, int cycle, int prevCycle, bool jump) override;
  void ApplyRewind() override;

 private:
  struct Element {
    double at;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
  };

  bool CanEdit(const char* what) const;
  void Place(Element e);
  // Moves the playhead forward to `to` within the current cycle.
  void Sweep(double to, bool jump);

  std::vector<Element> _elements;
  double _lastInsert = 0;
  double _playhead = 0;
  bool _freshCycle = true;  // nothing of this cycle has run yet, so elements at 0 are due
};
