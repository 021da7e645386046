#pragma once

// The size in pixels of what the display shows, as the game reads it.
struct Resolution {
  int width = 450;
  int height = 800;
};

// The window's size in pixels and the display's resolution, written by the UI system
// when the window is created or resized.
class Screen {
 public:
  static inline int width = 450;
  static inline int height = 800;
  static inline Resolution currentResolution{};
};
