#pragma once
#include <functional>
#include <vector>

// A list of parameterless listeners, like a button's click event: listeners added in code
// or bound in the scene file, run in the order they were added.
class UiEvent {
 public:
  void AddListener(std::function<void()> f) { _listeners.push_back(std::move(f)); }
  void RemoveAllListeners() { _listeners.clear(); }
  size_t count() const { return _listeners.size(); }
  void Invoke() const {
    auto copy = _listeners;  // a listener may add or remove listeners
    for (auto& f : copy) f();
  }

 private:
  std::vector<std::function<void()>> _listeners;
};
