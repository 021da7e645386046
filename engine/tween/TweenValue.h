#pragma once
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Math.h"

// How a tweened value moves: the change from start to end, and the value k changes on
// from the start (k is the eased progress, plus whole cycles for incremental loops).
// One specialisation per type the generic tween accepts.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Change(float a, float b) { return b - a; }
  static float At(float start, float change, double k) { return static_cast<float>(start + change * k); }
};

// Whole numbers round half to even, so a tween through 0..3 shows 2 at 2.5.
template <>
struct TweenValue<int> {
  static int Change(int a, int b) { return b - a; }
  static int At(int start, int change, double k) {
    double v = std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * k);
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }
};

template <>
struct TweenValue<Vector2> {
  static Vector2 Change(Vector2 a, Vector2 b) { return b - a; }
  static Vector2 At(Vector2 start, Vector2 change, double k) {
    return {TweenValue<float>::At(start.x, change.x, k), TweenValue<float>::At(start.y, change.y, k)};
  }
};

template <>
struct TweenValue<Vector3> {
  static Vector3 Change(Vector3 a, Vector3 b) { return b - a; }
  static Vector3 At(Vector3 start, Vector3 change, double k) {
    return {TweenValue<float>::At(start.x, change.x, k), TweenValue<float>::At(start.y, change.y, k),
            TweenValue<float>::At(start.z, change.z, k)};
  }
};

template <>
struct TweenValue<Color> {
  static Color Change(Color a, Color b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
  static Color At(Color s, Color c, double k) {
    using F = TweenValue<float>;
    return {F::At(s.r, c.r, k), F::At(s.g, c.g, k), F::At(s.b, c.b, k), F::At(s.a, c.a, k)};
  }
};
