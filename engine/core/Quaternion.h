#pragma once
#include <cmath>

#include "engine/core/Math.h"

// A rotation as a unit quaternion, for the utilities that combine rotations down a hierarchy.
// Euler angles are in degrees and applied z first, then x, then y (the engine's convention for
// localEulerAngles); eulerAngles() gives each angle in [0, 360).
struct Quaternion {
  float w = 1, x = 0, y = 0, z = 0;

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    float half = degrees * kRadians / 2, s = std::sin(half);
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
  }
  static Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
  }

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }
  Quaternion Inverse() const { return {w, -x, -y, -z}; }

  Vector3 eulerAngles() const {
    // The rotation matrix entries that the z-x-y order leaves readable.
    float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x), m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    float sinX = -m12;
    Vector3 e;
    if (std::fabs(sinX) > 0.99999f) {  // looking straight up or down: roll folds into yaw
      e = {std::copysign(90.0f, sinX), std::atan2(-m20, m00) / kRadians, 0};
    } else {
      e = {std::asin(sinX) / kRadians, std::atan2(m02, m22) / kRadians, std::atan2(m10, m11) / kRadians};
    }
    return {Wrap(e.x), Wrap(e.y), Wrap(e.z)};
  }

 private:
  static constexpr float kRadians = 3.14159265358979f / 180;
  static float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360;
    return d >= 360 ? 0 : d;
  }
};
