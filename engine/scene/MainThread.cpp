/*
 * Keeps posted calls in one mutex-guarded list, each with a weak token of its owner; RunPending
 * takes the whole list and runs it unlocked.
 */
#include "engine/scene/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {
struct Posted {
  std::weak_ptr<void> alive;
  std::function<void()> call;
};
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::vector<Posted>& Queue() {
  static std::vector<Posted> queue;
  return queue;
}
}  // namespace

void MainThread::Post(std::weak_ptr<void> alive, std::function<void()> call) {
  std::lock_guard<std::mutex> guard(Lock());
  Queue().push_back({std::move(alive), std::move(call)});
}

void MainThread::RunPending() {
  std::vector<Posted> due;
  {
    std::lock_guard<std::mutex> guard(Lock());
    // Running the calls after the lock is released lets one of them use Post without deadlocking
    // on this non-recursive mutex; what it posts lands in the emptied queue.
    due.swap(Queue());
  }
  for (Posted& p : due) {
    if (p.alive.expired()) continue;
    try {
      p.call();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a call posted to the main thread: ") + e.what());
    }
  }
}

void MainThread::Clear() {
  std::lock_guard<std::mutex> guard(Lock());
  Queue().clear();
}
