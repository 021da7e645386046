#pragma once
#include <functional>
#include <memory>

// The fixed points of a frame where engine systems run (see Scene::Frame).
enum class FrameStage { PointerEvents, Tweens, Late };

// Registration of one engine step at a frame stage, returned by Scene::AddStageHook. The
// step runs while the handle lives: the system that registered it keeps the handle as a
// member, so the step goes with the system and can never reach it after it is gone. A
// handle outliving its scene does nothing.
class StageHook {
 public:
  struct Entry {
    FrameStage stage;
    std::function<void()> step;
    bool removed = false;
  };

  StageHook() = default;
  explicit StageHook(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}
  StageHook(StageHook&& other) noexcept = default;
  StageHook& operator=(StageHook&& other) noexcept {
    if (this != &other) {
      Remove();
      _entry = std::move(other._entry);
    }
    return *this;
  }
  StageHook(const StageHook&) = delete;
  StageHook& operator=(const StageHook&) = delete;
  ~StageHook() { Remove(); }

  // Takes the step off its scene; it does not run again, not even later in this stage.
  void Remove() {
    // The step itself stays until the scene drops the entry: it may be running now.
    if (auto e = _entry.lock()) e->removed = true;
    _entry.reset();
  }
  // Registered with a scene that still exists.
  bool active() const { return !_entry.expired(); }

 private:
  std::weak_ptr<Entry> _entry;
};
