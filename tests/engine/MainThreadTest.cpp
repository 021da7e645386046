#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/scene/MainThread.h"
#include "engine/scene/Scene.h"

// Calls posted from other threads run on the main thread, in a frame, in the order each
// thread posted them; a call whose owner has gone is dropped.
TEST(MainThread, PostedCallsRunInTheNextFrameOnTheMainThreadAndOnlyWhileTheirOwnerLives) {
  MainThread::Clear();
  Scene scene;
  auto owner = std::make_shared<int>(0);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> ran[2];
  bool offMain = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 100; ++i)
        MainThread::Post(owner, [&, t, i] {
          offMain = offMain || std::this_thread::get_id() != main;
          ran[t].push_back(i);
        });
    });
  for (auto& th : threads) th.join();
  EXPECT_TRUE(ran[0].empty()) << "ran before a frame";
  scene.Frame(1.0f / 60);
  EXPECT_FALSE(offMain);
  for (auto& r : ran) {
    ASSERT_EQ(r.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r[i], i);
  }

  // A call posted by a running call waits for the next frame; a dropped owner's never runs.
  int later = 0, dropped = 0;
  MainThread::Post(owner, [&] { MainThread::Post(owner, [&] { ++later; }); });
  {
    auto gone = std::make_shared<int>(0);
    MainThread::Post(gone, [&] { ++dropped; });
  }
  scene.Frame(1.0f / 60);
  EXPECT_EQ(later, 0);
  scene.Frame(1.0f / 60);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(dropped, 0);
}
