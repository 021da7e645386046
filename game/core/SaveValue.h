#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/core/SaveDictionary.h"

// One value of a save entry: null, a whole number, a boolean, a string, a list of
// values or a nested dictionary. Saveable objects build their entries from these and
// Utilities::ConvertToJsonString writes them; a null value cannot be written.
class SaveValue {
 public:
  using List = std::vector<SaveValue>;

  SaveValue() = default;
  SaveValue(std::nullptr_t) {}  // NOLINT: null reads naturally in entries
  SaveValue(bool b) : _value(b) {}  // NOLINT
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  SaveValue(T n) : _value(static_cast<int64_t>(n)) {}  // NOLINT
  SaveValue(const char* s) : _value(s ? Storage(std::string(s)) : Storage()) {}  // NOLINT
  SaveValue(std::string s) : _value(std::move(s)) {}  // NOLINT
  SaveValue(List list) : _value(std::move(list)) {}  // NOLINT
  SaveValue(SaveDictionary dict) : _value(std::move(dict)) {}  // NOLINT

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  // The value as T (int64_t, bool, std::string, List, SaveDictionary), or null when it
  // holds another kind.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&_value);
  }

 private:
  using Storage = std::variant<std::monostate, int64_t, bool, std::string, List, SaveDictionary>;
  Storage _value;
};
