#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

// A category key that is either a whole number or a text, made implicitly from either.
// Part of the content model's vocabulary; no member of the stage content document uses it.
struct CategoryId {
  std::optional<int64_t> Integer;
  std::string String;

  CategoryId() = default;
  // A template so that any integer, the literal 0 included, picks this over the text forms.
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  CategoryId(I value) : Integer(static_cast<int64_t>(value)) {}
  CategoryId(std::string value) : String(std::move(value)) {}
  CategoryId(const char* value) : String(value ? value : "") {}

  bool operator==(const CategoryId&) const = default;
};
