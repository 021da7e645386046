#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// A resumable routine: a C++20 coroutine that runs synchronously up to its first wait
// and is resumed by the scene once that wait is over. Waits: WaitForSeconds (game time),
// WaitForFrame (the next frame), WaitUntil (a condition checked once per frame).
// Routines are started and owned by a component (Component::StartCoroutine); they take
// their arguments by value because they outlive the call that started them.
class Routine {
 public:
  enum class WaitKind { None, Seconds, Frame, Until };

  struct promise_type {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;
    long waitFrame = 0;
    std::function<bool()> until;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !_handle || _handle.done(); }
  Handle handle() const { return _handle; }
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }

 private:
  Handle _handle;
};

// Waits a number of seconds of game time; resumes on the first frame after they have passed.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame (resumes after that frame's per-frame steps).
struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once per frame, from the next frame on.
//
// g++ 12 destroys the temporaries of a co_await expression twice, so nothing with a
// destructor may be built inside one. WaitUntil therefore keeps no state of its own (the
// condition waits in a slot until the routine suspends) and accepts only conditions that
// capture plain values or pointers; a routine keeps its shared handles in locals and
// lets the condition capture a raw pointer to them.
struct WaitUntil {
  template <class F>
  WaitUntil(F condition) {  // NOLINT: implicit, so `co_await WaitUntil{[p] { ... }}` reads well
    static_assert(std::is_trivially_destructible_v<F>,
                  "a co_await condition may capture only plain values and pointers");
    PendingCondition() = std::move(condition);
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  static std::function<bool()>& PendingCondition();
};
