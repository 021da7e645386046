#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

// A runtime type tag for typed lookups in decoded JSON (JsonUtility_KZ): the type a caller
// needs, or the type a decoded value has. Named with the full type names the lookup's log
// lines use ("System.Int32", "System.Nullable`1[System.Int32]"). Primitive types may be
// nullable; String, Object, List and Map are reference types and take null as they are.
class JsonType {
 public:
  enum class Kind { Boolean, Char, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double,
                    String, Object, List, Map };

  JsonType(Kind kind) : _kind(kind) {}
  // The optional form of a primitive type; any other kind stays as it is.
  static JsonType NullableOf(Kind kind);
  // The type of a decoded value: JSON integers are Int64 (UInt64 beyond its range), other
  // numbers Double, texts String, lists List, objects Map. Null has no type.
  static std::optional<JsonType> OfValue(const nlohmann::json& value);
  // The type tag of a C++ type: bool, char16_t, fixed-width integers, float, double,
  // std::string, std::optional<primitive>, nlohmann::json (Object), its array_t (List) and
  // object_t (Map). std::optional<std::string> is String, which is nullable already.
  template <class T>
  static JsonType Of();

  Kind kind() const { return _kind; }
  bool IsNullable() const { return _nullable; }
  // Booleans, characters, integers and floats, but not their nullable forms.
  bool IsPrimitive() const;
  // Primitive types and their nullable forms (which are values that may be missing).
  bool IsValueType() const;
  // The primitive type inside a nullable one; a non-nullable type is its own underlying type.
  JsonType Underlying() const { return JsonType(_kind); }
  // Whether a value of `other` can be stored as this type without conversion.
  bool IsAssignableFrom(const JsonType& other) const;
  std::string FullName() const;
  // The short name used in conversion messages ("Int32", "Double").
  std::string ShortName() const;

  bool operator==(const JsonType&) const = default;

 private:
  template <class T>
  static constexpr Kind KindOf();

  Kind _kind;
  bool _nullable = false;
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr JsonType::Kind JsonType::KindOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return Kind::Boolean;
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return Kind::Char;
  } else if constexpr (std::is_same_v<T, float>) {
    return Kind::Single;
  } else if constexpr (std::is_same_v<T, double>) {
    return Kind::Double;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return s ? Kind::SByte : Kind::Byte;
    if constexpr (sizeof(T) == 2) return s ? Kind::Int16 : Kind::UInt16;
    if constexpr (sizeof(T) == 4) return s ? Kind::Int32 : Kind::UInt32;
    if constexpr (sizeof(T) == 8) return s ? Kind::Int64 : Kind::UInt64;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Kind::String;
  } else if constexpr (std::is_same_v<T, nlohmann::json::array_t>) {
    return Kind::List;
  } else if constexpr (std::is_same_v<T, nlohmann::json::object_t>) {
    return Kind::Map;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return Kind::Object;
  } else {
    static_assert(sizeof(T) == 0, "no JSON type tag for this C++ type");
  }
}

template <class T>
JsonType JsonType::Of() {
  if constexpr (IsStdOptional<T>::value) {
    return NullableOf(KindOf<typename T::value_type>());
  } else {
    return JsonType(KindOf<T>());
  }
}
