#pragma once

// Game time, real time and frame time for the current frame, written by the scene at
// the start of every frame. One source drives all three: the scene's clock step, which
// follows the wall clock in a window and a virtual clock in automation and tests.
class Time {
 public:
  static inline double time = 0;                  // game time, scaled, in seconds
  static inline float deltaTime = 0;              // game time of this frame
  static inline float unscaledDeltaTime = 0;      // real time of this frame
  static inline double realtimeSinceStartup = 0;  // keeps running while paused
  static inline float timeScale = 1;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline long frameCount = 0;
  static inline int targetFrameRate = 60;
  // True while frames follow the wall clock (the window's loop); false on the virtual
  // clock, where work handed to another thread is waited for so runs stay repeatable.
  static inline bool wallClock = false;

  static void Reset() {
    time = 0;
    deltaTime = 0;
    unscaledDeltaTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
    targetFrameRate = 60;
    wallClock = false;
  }
};
