#pragma once
#include <string>

#include "engine/scene/Component.h"

// A short notice of the desktop platform over the game window, as a phone shows a toast:
// one line on a dark plate near the bottom, faded in, held and faded out on real time.
// Platform back ends (the share sheet) call Show; the notice builds its own small canvas
// above everything in the current scene the first time and reuses it.
class SystemNotice : public Component {
 public:
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr float FADE_SECONDS = 0.25f;
  static constexpr int SORTING_ORDER = 1000;

  static void Show(const std::string& text);
  // The notice of the current scene, if one was ever shown.
  static SystemNotice* Current();

  const std::string& text() const;
  bool showing() const { return _left > 0; }

 protected:
  void Update() override;

 private:
  float _left = 0;
};
