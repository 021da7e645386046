#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <utility>

#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Time.h"

// Work of a routine that would stall a frame (parsing a large document) run on a thread
// of its own; the routine waits for ready() and takes the result back on the main thread,
// where the game's state lives. The work must touch nothing the main thread uses. On the
// virtual clock ready() waits for the work, so scripted runs and tests see the result in
// the same frame whatever the machine's load. Destroying an unfinished job waits for it.
// Without threads (the browser) the work runs in the first ready().
template <class T>
class BackgroundJob {
 public:
  explicit BackgroundJob(std::function<T()> work) : _result(std::async(WorkerThreads::kLaunch, std::move(work))) {}

  bool ready() const {
    if (!Time::wallClock || !WorkerThreads::kAvailable) _result.wait();
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The work's result; rethrows what the work threw. Once only.
  T Take() { return _result.get(); }

 private:
  std::future<T> _result;
};
