/*
 * Looks up a key in a decoded JSON object and delivers its value as the wanted type. GetData first
 * sets the default, then checks the key, handles null, converts between primitives, and otherwise
 * accepts only a value that is assignable as it stands. Conversion problems travel as exceptions
 * inside this code and are caught in GetData, so they reach the caller as false. Every failed
 * lookup passes through Fail, which logs the type and key and dumps the data under a limit on
 * entry lines.
 */
#include "game/content/JsonUtility_KZ.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace {
using json = nlohmann::json;
using Kind = JsonType::Kind;

// A conversion that cannot be made; its text reads like the exception of the runtime whose
// type names the log lines use, so that one log line says what went wrong and where.
struct ConversionFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Overflow(Kind target) {
  // Indexed by the numeric value of Kind, so the order must follow that enum. Boolean has an empty
  // place, and kinds after UInt64 have none and must not be passed.
  static const char* const names[] = {"", "a character", "a signed byte", "an unsigned byte", "an Int16",
                                      "a UInt16", "an Int32", "a UInt32", "an Int64", "a UInt64"};
  throw ConversionFailure(std::string("System.OverflowException: Value was either too large or too small for ") +
                          names[static_cast<int>(target)] + ".");
}

[[noreturn]] void InvalidCast(const JsonType& from, const JsonType& to) {
  throw ConversionFailure("System.InvalidCastException: Invalid cast from '" + from.ShortName() + "' to '" +
                          to.ShortName() + "'.");
}

struct IntegerRange {
  long double min;
  long double max;
};

// Both bounds are inclusive. The default branch serves UInt64, because ConvertPrimitive has
// already returned for Boolean, Single and Double.
IntegerRange RangeOf(Kind kind) {
  switch (kind) {
    case Kind::Char: return {0, 65535};
    case Kind::SByte: return {-128, 127};
    case Kind::Byte: return {0, 255};
    case Kind::Int16: return {-32768, 32767};
    case Kind::UInt16: return {0, 65535};
    case Kind::Int32: return {-2147483648.0L, 2147483647.0L};
    case Kind::UInt32: return {0, 4294967295.0L};
    case Kind::Int64: return {-9223372036854775808.0L, 9223372036854775807.0L};
    default: return {0, 18446744073709551615.0L};
  }
}

// Decides whether an integer result is stored as uint64_t or int64_t; the conversion and the
// default value both use it and so agree.
bool IsUnsigned(Kind kind) {
  return kind == Kind::Char || kind == Kind::Byte || kind == Kind::UInt16 || kind == Kind::UInt32 ||
         kind == Kind::UInt64;
}

// Converts a primitive value (boolean or number) to a primitive target type the way the
// runtime's general conversion does: booleans as 1 and 0, numbers to booleans as "not zero",
// fractions to integers rounded half to even, and a failure when the result does not fit.
json ConvertPrimitive(const json& v, const JsonType& from, Kind target) {
  if (target == Kind::Boolean) {
    if (v.is_boolean()) return v;
    // Tested as a fraction without rounding, so 0.5 becomes true although it would round to 0 as
    // an integer.
    return v.get<double>() != 0;
  }
  if (target == Kind::Single || target == Kind::Double) {
    double d = v.is_boolean() ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>();
    // The trip through float drops the digits a Single cannot hold: 0.1 comes back as about
    // 0.100000001.
    return target == Kind::Single ? static_cast<double>(static_cast<float>(d)) : d;
  }
  // Only integers become characters: 65 is accepted, 65.0 and true are not.
  if (target == Kind::Char && (v.is_boolean() || v.is_number_float())) InvalidCast(from, JsonType(target));
  // Integers: work in long double, which holds every 64-bit integer exactly.
  long double value;
  if (v.is_boolean()) {
    value = v.get<bool>() ? 1 : 0;
  } else if (v.is_number_unsigned()) {
    value = static_cast<long double>(v.get<uint64_t>());
  } else if (v.is_number_integer()) {
    value = static_cast<long double>(v.get<int64_t>());
  } else {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so for Byte 255.4 fits as 255 while 255.5 becomes 256 and overflows.
    value = std::nearbyint(static_cast<long double>(v.get<double>()));
  }
  IntegerRange range = RangeOf(target);
  if (value < range.min || value > range.max) Overflow(target);
  if (IsUnsigned(target)) return static_cast<uint64_t>(value);
  return static_cast<int64_t>(value);
}

std::string ValueText(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "";
    case json::value_t::string: return v.get_ref<const std::string&>();
    case json::value_t::boolean: return v.get<bool>() ? "True" : "False";
    case json::value_t::number_integer: return std::to_string(v.get<int64_t>());
    case json::value_t::number_unsigned: return std::to_string(v.get<uint64_t>());
    case json::value_t::number_float: {
      char buffer[32];
      // Gives the shortest text that reads back as the same double, independent of the locale.
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v.get<double>());
      return ec == std::errc() ? std::string(buffer, end) : v.dump();
    }
    default: return JsonType::OfValue(v)->FullName();  // a collection shows its type, as text would
  }
}

std::string TypeText(const json& v) {
  auto type = JsonType::OfValue(v);
  return type ? type->FullName() : "null";
}

bool IsCollection(const json& v) { return v.is_array() || v.is_object(); }
}  // namespace

bool JsonUtility_KZ::GetData(const JsonType& t, const json& data, const std::string& key, json& ret) {
  // Set before any check so that the failure returns leave the default in ret. This also means ret
  // must not be the data object itself or a part of it.
  ret = GetDefaultValue(t);
  try {
    if (!IsKeyData(data, key)) {
      Log::Warning("JsonUtility#GetData not found key=[" + key + "]");
      return Fail(t, data, key);
    }
    // A nullable type does not count as primitive, so the flag is dropped here; otherwise a
    // nullable Int32 would miss the conversion below and reject an Int64 value.
    JsonType target = IsNullable(t) ? t.Underlying() : t;
    const json& v = data.find(key).value();
    if (v.is_null()) {
      // Asks t rather than target, which no longer knows whether null is allowed.
      if (!t.IsValueType() || IsNullable(t)) {
        ret = nullptr;
        return true;
      }
      Log::Warning("JsonUtility#GetData value is null. needType=" + t.FullName() + " key=[" + key + "]");
      return Fail(t, data, key);
    }
    JsonType valueType = *JsonType::OfValue(v);
    // Comes before the assignability test because JSON integers are tagged Int64 or UInt64 and
    // would never match a narrower kind such as Int32.
    if (target.IsPrimitive() && valueType.IsPrimitive()) {
      ret = ConvertPrimitive(v, valueType, target.kind());
      return true;
    }
    // Reached when either side is not primitive. The text "12" wanted as Int32 fails here, since
    // texts are not parsed as numbers, while Object takes whatever is there.
    if (target.IsAssignableFrom(valueType)) {
      ret = v;
      return true;
    }
    Log::Warning("JsonUtility#GetData not match type. needType=" + t.FullName() +
                 " valueType=" + valueType.FullName() + " key=[" + key + "]");
  } catch (const std::exception& e) {
    ret = GetDefaultValue(t);
    Log::Warning("JsonUtility#GetData fail type=" + t.FullName() + " key=[" + key + "] e=" + e.what());
  }
  return Fail(t, data, key);
}

// Returns false in every case, so GetData can log and leave in one statement.
bool JsonUtility_KZ::Fail(const JsonType& t, const json& data, const std::string& key) {
  Log::Info("JsonUtility#GetData fail type=" + t.FullName() + "  key=[" + key + "]");
  DumpLog(data, "");
  return false;
}

json JsonUtility_KZ::GetDefaultValue(const JsonType& t) {
  // Nullable forms are not primitive either, so they default to null instead of zero.
  if (!t.IsPrimitive()) return nullptr;
  switch (t.kind()) {
    case Kind::Boolean: return false;
    case Kind::Single:
    case Kind::Double: return 0.0;
    default: return IsUnsigned(t.kind()) ? json(uint64_t{0}) : json(int64_t{0});
  }
}

bool JsonUtility_KZ::IsNullable(const JsonType& t) { return t.IsNullable(); }

bool JsonUtility_KZ::IsKeyData(const json& data, const std::string& key) {
  if (!data.is_object()) {
    // Data that is not a map gets this warning and then the "not found" one from GetData.
    std::string e = data.is_null() ? "System.NullReferenceException: Object reference not set to an instance of an object."
                                   : "System.InvalidCastException: Specified cast is not valid.";
    Log::Warning("JsonUtility#GetData fail type= key=[" + key + "] e=" + e);
    return false;
  }
  return data.contains(key);
}

void JsonUtility_KZ::DumpLog(const json& data, const std::string& left) {
  // One count is passed by reference through all nested levels, so the limit holds for the whole
  // dump and not for each collection.
  size_t allowed = MAX_DUMP_ENTRIES;
  DumpEntries(data, left, allowed, true);
}

bool JsonUtility_KZ::DumpEntries(const json& data, const std::string& left, size_t& allowed, bool outermost) {
  Log::Info(left + (left.empty() ? "===== START =========================" : "----- start -------------------------"));
  bool whole = true;
  // Gives false when the count was used up before this entry or inside its nested collection,
  // which stops the loops at every level above. A flat list of exactly 1000 elements is still
  // whole; the 1001st ends it.
  auto entry = [&](const std::string& line, const json& value) {
    if (allowed == 0) return false;
    --allowed;
    Log::Info(line + TypeText(value));
    return !IsCollection(value) || DumpEntries(value, left + "    ", allowed, false);
  };
  if (data.is_object()) {
    for (const auto& [key, value] : data.items())
      if (!(whole = entry(left + "  key[" + key + "] = [" + ValueText(value) + "] ", value))) break;
  } else if (data.is_array()) {
    size_t index = 0;
    for (const json& element : data)
      if (!(whole = entry(left + "  " + std::to_string(index++) + " = [" + ValueText(element) + "] ", element))) break;
  }
  // Nested calls stay silent about the cut, so the notice appears once, while each level still
  // writes its end line to match its start line.
  if (!whole && outermost)
    Log::Info(left + "  ... the rest is not shown (a dump shows at most " + std::to_string(MAX_DUMP_ENTRIES) + " entries)");
  Log::Info(left + (left.empty() ? "====== END ========================" : "----- end -------------------------"));
  return whole;
}
