/*
 * Reads a fault from JSON or from query parameters, checks its ranges, lays one over another and
 * describes the result. Its fields are optional, and an unset field means "no opinion", which is
 * what lets Over merge several sources. Both readers fill a local fault and run Check before they
 * copy it out, so a failed read leaves the caller's fault untouched.
 */
#include "tools/content-server/Fault.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

// The whole text must be used up: "12" passes, while "12a", " 12", "+12" and a number too big for
// a long fail.
bool ParseLong(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseBool(const std::string& text, bool& value) {
  // An empty value counts as true, so a bare __empty in the query switches it on. The comma sets
  // value and then returns true for "understood".
  if (text == "1" || text == "true" || text.empty()) return value = true, true;
  if (text == "0" || text == "false") return value = false, true;
  return false;
}

}  // namespace

// Unknown members are ignored, which lets the server pass in the same object that holds "path" and
// "times".
bool Fault::FromJson(const nlohmann::json& j, Fault& out, std::string& error) {
  if (!j.is_object()) {
    error = "a fault is a JSON object";
    return false;
  }
  Fault f;
  auto integer = [&](const char* name, auto& field) {
    if (!j.contains(name)) return true;
    // A member that is present must have the right type: 5.0, "5" and null are all refused, not
    // treated as absent.
    if (!j[name].is_number_integer()) {
      error = std::string("\"") + name + "\" must be an integer";
      return false;
    }
    field = j[name].get<long>();
    return true;
  };
  if (!integer("delay_ms", f.delayMs) || !integer("status", f.status) ||
      !integer("drop_after_bytes", f.dropAfterBytes))
    return false;
  if (j.contains("body")) {
    if (!j["body"].is_string()) return error = "\"body\" must be a string", false;
    f.body = j["body"].get<std::string>();
  }
  if (j.contains("empty")) {
    if (!j["empty"].is_boolean()) return error = "\"empty\" must be true or false", false;
    f.empty = j["empty"].get<bool>();
  }
  if (!f.Check(error)) return false;
  out = f;
  return true;
}

bool Fault::FromQuery(const std::multimap<std::string, std::string>& params, Fault& out, std::string& error) {
  Fault f;
  // Parameters with other names are passed over, since ordinary ones share the query. If a key is
  // repeated the last one wins: __status=500 followed by __status=503 gives 503.
  for (const auto& [key, value] : params) {
    long number = 0;
    bool flag = false;
    if (key == "__delay_ms" || key == "__status" || key == "__drop_after_bytes") {
      if (!ParseLong(value, number)) return error = key + " must be an integer", false;
      if (key == "__delay_ms") f.delayMs = number;
      if (key == "__status") f.status = number;
      if (key == "__drop_after_bytes") f.dropAfterBytes = number;
    } else if (key == "__empty") {
      if (!ParseBool(value, flag)) return error = "__empty must be 1, 0, true or false", false;
      f.empty = flag;
    } else if (key == "__body") {
      f.body = value;
    }
  }
  if (!f.Check(error)) return false;
  out = f;
  return true;
}

bool Fault::Check(std::string& error) const {
  // A delay beyond a minute would only tie up a worker thread; the game gives up after 60 s.
  if (delayMs && (*delayMs < 0 || *delayMs > 120000)) return error = "delay_ms must be 0 to 120000", false;
  if (status && (*status < 100 || *status > 599)) return error = "status must be 100 to 599", false;
  // Send casts this to an unsigned size, where a negative number would become huge and cut
  // nothing.
  if (dropAfterBytes && *dropAfterBytes < 0) return error = "drop_after_bytes must be 0 or more", false;
  return true;
}

// Fields set in this fault win and the rest come from lower. Status 503 over delay 200 with status
// 404 gives delay 200 with status 503. An empty field set to false counts as set.
Fault Fault::Over(const Fault& lower) const {
  Fault f = lower;
  if (delayMs) f.delayMs = delayMs;
  if (status) f.status = status;
  if (body) f.body = body;
  if (empty) f.empty = empty;
  if (dropAfterBytes) f.dropAfterBytes = dropAfterBytes;
  return f;
}

// Gives text such as "delay_ms=200 status=503", or nothing when no field is set.
std::string Fault::Describe() const {
  std::string text;
  auto add = [&](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
  if (delayMs) add("delay_ms=" + std::to_string(*delayMs));
  if (status) add("status=" + std::to_string(*status));
  // The size stands in for the text, because the result goes into a response header and a one-line
  // log entry, where line breaks would do harm.
  if (body) add("body=" + std::to_string(body->size()) + "B");
  if (empty) add(std::string("empty=") + (*empty ? "true" : "false"));
  if (dropAfterBytes) add("drop_after_bytes=" + std::to_string(*dropAfterBytes));
  return text;
}
