#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// Reads the numbers of an automation command. Each is checked against its range while it is
// still a JSON number, before it is converted: 1e300 frames or a case index past 2^31 would
// otherwise be an out-of-range conversion. A missing member, a wrong type or a number out of
// range throws std::invalid_argument naming the member, which the driver answers as an error.
// The driver's own commands, the UI commands and the game's commands read through it.
class CommandArgs {
 public:
  // A whole number in [lo, hi]; a float is taken when it has no fraction (30.0).
  static int Int(const nlohmann::json& command, const char* key, int lo, int hi);
  static int Int(const nlohmann::json& command, const char* key, int lo, int hi, int fallback);
  // A finite number in [lo, hi].
  static double Number(const nlohmann::json& command, const char* key, double lo, double hi);
  static double Number(const nlohmann::json& command, const char* key, double lo, double hi, double fallback);

  // Far off any canvas or picture, enough for any drag; the bound keeps the conversion to
  // float defined.
  static constexpr double MAX_COORDINATE = 100000;
  // The members "x" and "y", each a finite number within ±MAX_COORDINATE.
  static Vector2 Point(const nlohmann::json& command);
};
