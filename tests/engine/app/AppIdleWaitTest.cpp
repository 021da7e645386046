#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace {

struct Plain : Component {};

Routine EveryFrame() {
  for (;;) co_await WaitForFrame{};
}

// The real-time loop waits between frames only once frames have drawn nothing for half a
// second, and never past what the scene has due next.
TEST(AppIdleWaitTest, TheLoopWaitsOnlyOnAStillScreenAndNotPastWhatIsDue) {
  App app;
  Component* c = app.scene().CreateObject("owner")->AddComponent<Plain>();
  app.Advance(29);
  EXPECT_EQ(app.IdleWait(), 0);  // not yet still
  app.Advance(1);
  EXPECT_DOUBLE_EQ(app.IdleWait(), 1.0);  // nothing due: the longest wait
  c->Invoke("soon", 0.1f, [] {});
  EXPECT_NEAR(app.IdleWait(), 0.1, 1e-6);  // wakes for the delayed call
  app.NoteDrawn();
  EXPECT_EQ(app.IdleWait(), 0);  // a frame drew: back to every frame
  app.Advance(30);
  int id = c->StartCoroutine(EveryFrame());
  EXPECT_EQ(app.IdleWait(), 0);  // a routine that runs each frame keeps the loop going
  c->StopCoroutine(id);
}

}  // namespace
