#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// What the content server does wrong on purpose for one request: answer late, answer with
// another status or body, answer with nothing, or close the connection part-way through
// the body. Every field is optional, so a per-request fault can override one field of a
// path rule, which can override one field of the command-line fault.
struct Fault {
  std::optional<long> delayMs;
  std::optional<long> status;
  std::optional<std::string> body;
  std::optional<bool> empty;
  std::optional<long> dropAfterBytes;

  // Reads the members delay_ms, status, body, empty and drop_after_bytes; unknown members
  // are left to the caller. False with a reason when a member has the wrong type or range.
  static bool FromJson(const nlohmann::json& j, Fault& out, std::string& error);
  // Reads the same names prefixed with "__" from a query (?__status=404&__empty=1).
  static bool FromQuery(const std::multimap<std::string, std::string>& params, Fault& out, std::string& error);

  // This fault where it says something, `lower` elsewhere.
  Fault Over(const Fault& lower) const;
  bool any() const { return delayMs || status || body || empty || dropAfterBytes; }
  // "delay_ms=300 status=404" for the log and the X-Fault header.
  std::string Describe() const;
  // The range rules shared by every source; false with a reason.
  bool Check(std::string& error) const;
};
