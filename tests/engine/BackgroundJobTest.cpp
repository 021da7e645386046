#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "engine/scene/BackgroundJob.h"
#include "engine/scene/Time.h"

// A routine's heavy work runs on another thread and comes back through Take(); on the
// wall clock ready() never blocks, on the virtual clock it waits so runs stay repeatable.
namespace {

struct BackgroundJobTest : ::testing::Test {
  void TearDown() override { Time::wallClock = false; }
};

TEST_F(BackgroundJobTest, OnTheWallClockTheWorkRunsElsewhereAndReadyDoesNotWaitForIt) {
  Time::wallClock = true;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  BackgroundJob<std::thread::id> job([gate] {
    gate.wait();
    return std::this_thread::get_id();
  });
  EXPECT_FALSE(job.ready()) << "the work is still held";
  release.set_value();
  while (!job.ready()) std::this_thread::yield();
  EXPECT_NE(job.Take(), std::this_thread::get_id());
}

TEST_F(BackgroundJobTest, OnTheVirtualClockReadyWaitsForTheWork) {
  BackgroundJob<int> job([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 7;
  });
  EXPECT_TRUE(job.ready());
  EXPECT_EQ(job.Take(), 7);
}

TEST_F(BackgroundJobTest, WhatTheWorkThrowsIsThrownByTake) {
  BackgroundJob<int> job([]() -> int { throw std::runtime_error("not a document"); });
  ASSERT_TRUE(job.ready());
  EXPECT_THROW(job.Take(), std::runtime_error);
}

}  // namespace
