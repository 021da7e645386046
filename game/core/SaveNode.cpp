/*
 * Looks up one member of a JSON object and converts it according to the kind it is stored as. The
 * readers share Member, which treats a node that is not an object like an object without the key,
 * so one fallback per reader covers both cases.
 */
#include "game/core/SaveNode.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const nlohmann::json* Member(const nlohmann::json& node, const std::string& key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// The range is checked before the cast because converting an out-of-range double to int is
// undefined in C++. 2.9 gives 2 and -2.9 gives -2; infinities and NaN give 0, not a limit.
int ClampToInt(double d) {
  if (!std::isfinite(d)) return 0;
  if (d <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (d >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(d);
}

}  // namespace

int SaveNode::GetInt(const nlohmann::json& node, const std::string& key) {
  const nlohmann::json* m = Member(node, key);
  if (!m) return 0;
  // Unsigned is tested first because is_number_integer is true for it as well, and a value beyond
  // int64_t would then be read wrongly.
  if (m->is_number_unsigned()) {
    auto u = m->get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(u);
  }
  if (m->is_number_integer()) {
    auto i = m->get<int64_t>();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(i);
  }
  if (m->is_number_float()) return ClampToInt(m->get<double>());
  if (m->is_boolean()) return m->get<bool>() ? 1 : 0;
  if (m->is_string()) {
    const std::string& s = m->get_ref<const std::string&>();
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be consumed: "12" gives 12, while "12a", " 12", "+12" and an empty
    // string give 0. "3000000000" parses and is then clamped to 2147483647, but digits too many
    // for int64_t give 0.
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return ClampToInt(static_cast<double>(v));
  }
  return 0;
}

bool SaveNode::GetBool(const nlohmann::json& node, const std::string& key) {
  const nlohmann::json* m = Member(node, key);
  if (!m) return false;
  if (m->is_boolean()) return m->get<bool>();
  if (m->is_number()) return m->get<double>() != 0.0;
  if (m->is_string()) return m->get_ref<const std::string&>() == "true";
  return false;
}

std::string SaveNode::GetString(const nlohmann::json& node, const std::string& key) {
  const nlohmann::json* m = Member(node, key);
  if (!m) return "";
  if (m->is_string()) return m->get<std::string>();
  if (m->is_number() || m->is_boolean()) return m->dump();
  return "";
}

const nlohmann::json& SaveNode::GetArray(const nlohmann::json& node, const std::string& key) {
  // Static, so the returned reference stays valid when the node has no such array; otherwise the
  // reference lives only as long as the node's own member.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const nlohmann::json* m = Member(node, key);
  return (m && m->is_array()) ? *m : kEmpty;
}

bool SaveNode::Has(const nlohmann::json& node, const std::string& key) { return Member(node, key) != nullptr; }
