/*
 * Each wait notes in the routine's promise what will end it and the frame it began on, for whoever
 * resumes the handle later.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.kind = Routine::WaitKind::Seconds;
  p.resumeAt = Time::time + seconds;
  p.waitFrame = Time::frameCount;
}

void WaitForFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.kind = Routine::WaitKind::Frame;
  p.waitFrame = Time::frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.kind = Routine::WaitKind::Until;
  p.until = std::move(PendingCondition());
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
  PendingCondition() = nullptr;
  p.waitFrame = Time::frameCount;
}

std::function<bool()>& WaitUntil::PendingCondition() {
  static std::function<bool()> pending;
  return pending;
}
