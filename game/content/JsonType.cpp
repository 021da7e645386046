/*
 * Tags wanted types and decoded values with a kind and a nullable flag, so that a lookup can
 * compare the two and name them in log lines. The flag is set only through NullableOf; the
 * predicates build on each other, with IsPrimitive being IsValueType minus the nullable forms.
 */
#include "game/content/JsonType.h"

JsonType JsonType::NullableOf(Kind kind) {
  JsonType t(kind);
  // The flag is still false here, so IsPrimitive judges the kind alone, and String, Object, List
  // and Map stay non-nullable.
  t._nullable = t.IsPrimitive();
  return t;
}

std::optional<JsonType> JsonType::OfValue(const nlohmann::json& value) {
  using V = nlohmann::json::value_t;
  switch (value.type()) {
    case V::boolean: return JsonType(Kind::Boolean);
    case V::number_integer: return JsonType(Kind::Int64);
    case V::number_unsigned:
      // The parser stores non-negative integers as unsigned, so 5 arrives here and is still Int64;
      // UInt64 starts at 9223372036854775808.
      return JsonType(value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? Kind::UInt64 : Kind::Int64);
    case V::number_float: return JsonType(Kind::Double);
    case V::string: return JsonType(Kind::String);
    case V::array:
    case V::binary: return JsonType(Kind::List);
    case V::object: return JsonType(Kind::Map);
    default: return std::nullopt;
  }
}

bool JsonType::IsPrimitive() const { return !_nullable && IsValueType(); }

bool JsonType::IsValueType() const {
  return _kind != Kind::String && _kind != Kind::Object && _kind != Kind::List && _kind != Kind::Map;
}

bool JsonType::IsAssignableFrom(const JsonType& other) const {
  if (_kind == Kind::Object) return true;
  // A plain value fits its own nullable form, not the other way round.
  return _kind == other._kind && (_nullable || !other._nullable);
}

std::string JsonType::ShortName() const {
  switch (_kind) {
    case Kind::Boolean: return "Boolean";
    case Kind::Char: return "Char";
    case Kind::SByte: return "SByte";
    case Kind::Byte: return "Byte";
    case Kind::Int16: return "Int16";
    case Kind::UInt16: return "UInt16";
    case Kind::Int32: return "Int32";
    case Kind::UInt32: return "UInt32";
    case Kind::Int64: return "Int64";
    case Kind::UInt64: return "UInt64";
    case Kind::Single: return "Single";
    case Kind::Double: return "Double";
    case Kind::String: return "String";
    case Kind::Object: return "Object";
    case Kind::List: return "List`1";
    case Kind::Map: return "Dictionary`2";
  }
  return "Object";
}

std::string JsonType::FullName() const {
  std::string name;
  switch (_kind) {
    case Kind::List: name = "System.Collections.Generic.List`1[System.Object]"; break;
    case Kind::Map: name = "System.Collections.Generic.Dictionary`2[System.String,System.Object]"; break;
    default: name = "System." + ShortName(); break;
  }
  return _nullable ? "System.Nullable`1[" + name + "]" : name;
}
