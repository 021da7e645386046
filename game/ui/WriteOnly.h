#pragma once
#include <functional>
#include <utility>

// A write-only property: assigning a value runs the owner's setter, so call sites read
// `UIManager::Instance()->IsHeader = true;` where the assignment starts an animation.
// Nothing can be read back; owners keep whatever state they need themselves.
template <class T>
class WriteOnly {
 public:
  explicit WriteOnly(std::function<void(T)> set) : _set(std::move(set)) {}
  WriteOnly(const WriteOnly&) = delete;
  WriteOnly& operator=(const WriteOnly&) = delete;

  WriteOnly& operator=(T value) {
    _set(std::move(value));
    return *this;
  }

 private:
  std::function<void(T)> _set;
};
