#pragma once
#include <future>

// Whether the platform gives the game threads of its own. The desktop does, and slow work
// (a document parse, the font lookup) runs on one; the browser build has none, so the same
// work runs on the main thread when its result is first waited for.
namespace WorkerThreads {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kAvailable = false;
#else
inline constexpr bool kAvailable = true;
#endif
// The launch policy of such work for std::async.
inline constexpr std::launch kLaunch = kAvailable ? std::launch::async : std::launch::deferred;
}  // namespace WorkerThreads
