#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/content/JsonType.h"

// Typed reads out of a decoded JSON object (an nlohmann object: a map of null, texts,
// booleans, 64-bit integers, doubles, lists and maps). A missing or ill-typed value is never
// an error for the caller: the read returns false with the default value, after a warning that
// names the key and the types and a dump of the whole object. The in-house ad reads the ad
// server's answer with it.
class JsonUtility_KZ {
 public:
  // Reads data[key] as type t into ret (as a JSON value of that type; null for a null
  // reference or nullable). Primitive values are converted between primitive types (numbers,
  // booleans, characters), with a failure on overflow; other values must already be of t.
  static bool GetData(const JsonType& t, const nlohmann::json& data, const std::string& key, nlohmann::json& ret);

  // The same read with t taken from T (see JsonType::Of). A null read into std::string gives
  // the empty text; use std::optional<std::string> to tell null apart.
  template <class T>
  static bool GetData(const nlohmann::json& data, const std::string& key, T& ret) {
    nlohmann::json value;
    bool found = GetData(JsonType::Of<T>(), data, key, value);
    ret = FromValue<T>(value);
    return found;
  }

  // Zero (0, 0.0, false) for a primitive type, null for nullable and reference types.
  static nlohmann::json GetDefaultValue(const JsonType& t);
  static bool IsNullable(const JsonType& t);
  // Whether data is a map holding key. Data that is not a map is reported as a failed lookup.
  static bool IsKeyData(const nlohmann::json& data, const std::string& key);
  // Logs every entry of a map or element of a list with its type, descending into nested
  // collections with a deeper indent; left is the indent ("" for the outermost call). A dump
  // writes at most MAX_DUMP_ENTRIES entry lines: the answer of a broken or hostile server may
  // hold millions of small nested lists (16 MiB of "[]," is five million), which would hold the
  // main thread for minutes and fill the log with gigabytes; past the limit one line says so.
  static constexpr size_t MAX_DUMP_ENTRIES = 1000;
  static void DumpLog(const nlohmann::json& data, const std::string& left);

 private:
  template <class T>
  static T FromValue(const nlohmann::json& value);
  static bool Fail(const JsonType& t, const nlohmann::json& data, const std::string& key);
  // DumpLog with the entry lines still allowed; false once they are used up.
  static bool DumpEntries(const nlohmann::json& data, const std::string& left, size_t& allowed, bool outermost);
};

template <class T>
T JsonUtility_KZ::FromValue(const nlohmann::json& value) {
  using J = nlohmann::json;
  if constexpr (IsStdOptional<T>::value) {
    if (value.is_null()) return std::nullopt;
    return FromValue<typename T::value_type>(value);
  } else if constexpr (std::is_same_v<T, J>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string() ? value.get<std::string>() : std::string();
  } else if constexpr (std::is_same_v<T, J::array_t> || std::is_same_v<T, J::object_t>) {
    return value.is_null() ? T() : value.get<T>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean() && value.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) {
    return value.is_number() ? static_cast<T>(value.get<double>()) : T();
  } else if constexpr (std::is_unsigned_v<T>) {
    return value.is_number() ? static_cast<T>(value.get<uint64_t>()) : T();
  } else {
    return value.is_number() ? static_cast<T>(value.get<int64_t>()) : T();
  }
}
