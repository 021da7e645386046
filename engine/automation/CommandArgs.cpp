/*
 * Turns members of a command object into checked numbers. The strict readers fetch the member,
 * test it against the range in its own JSON number type and convert last; the overloads with a
 * fallback and the point reader are built on them. Every refusal is an exception whose text names
 * the member.
 */
#include "engine/automation/CommandArgs.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {
// std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
// 3600.000000 becomes 3600, and 0.500000 becomes 0.5.
std::string Range(double lo, double hi) {
  auto text = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return text(lo) + " to " + text(hi);
}

const nlohmann::json& Member(const nlohmann::json& command, const char* key) {
  auto it = command.find(key);
  if (it == command.end()) throw std::invalid_argument(std::string("missing member \"") + key + "\"");
  if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
  return *it;
}
}  // namespace

int CommandArgs::Int(const nlohmann::json& command, const char* key, int lo, int hi) {
  const nlohmann::json& v = Member(command, key);
  bool inRange = false;
  if (v.is_number_unsigned()) {
    // Compared as unsigned 64-bit, because a value above the signed maximum would turn negative if
    // read as int64. The sign tests on hi and lo come first so that a negative bound is never cast
    // to a huge unsigned one.
    inRange = hi >= 0 && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) &&
              (lo <= 0 || v.get<std::uint64_t>() >= static_cast<std::uint64_t>(lo));
  } else if (v.is_number_integer()) {
    std::int64_t n = v.get<std::int64_t>();
    inRange = n >= lo && n <= hi;
  } else {
    double d = v.get<double>();
    // 30.0 passes and 30.5 does not, since it differs from its floor.
    inRange = std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi;
  }
  if (!inRange)
    throw std::invalid_argument(std::string("\"") + key + "\" must be a whole number from " + Range(lo, hi));
  // In range of int by the checks above.
  return v.is_number_float() ? static_cast<int>(v.get<double>()) : static_cast<int>(v.get<std::int64_t>());
}

// The fallback is returned without a range check. It replaces only an absent member: one that is
// present but null or a string still throws.
int CommandArgs::Int(const nlohmann::json& command, const char* key, int lo, int hi, int fallback) {
  return command.contains(key) ? Int(command, key, lo, hi) : fallback;
}

double CommandArgs::Number(const nlohmann::json& command, const char* key, double lo, double hi) {
  double d = Member(command, key).get<double>();
  if (!(std::isfinite(d) && d >= lo && d <= hi))
    throw std::invalid_argument(std::string("\"") + key + "\" must be a number from " + Range(lo, hi));
  return d;
}

double CommandArgs::Number(const nlohmann::json& command, const char* key, double lo, double hi, double fallback) {
  return command.contains(key) ? Number(command, key, lo, hi) : fallback;
}

Vector2 CommandArgs::Point(const nlohmann::json& command) {
  auto x = static_cast<float>(Number(command, "x", -MAX_COORDINATE, MAX_COORDINATE));
  return {x, static_cast<float>(Number(command, "y", -MAX_COORDINATE, MAX_COORDINATE))};
}
