#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A category key that is either a whole number or a text, made implicitly from either.
// Part of the content model's vocabulary; no member of the stage content document uses it.
struct CategoryId {
  std::optional<int64_t> Integer;
  std::string String;

  CategoryId() = default;
  CategoryId(int64_t value) : Integer(value) {}
  CategoryId(std::string value) : String(std::move(value)) {}
  CategoryId(const char* value) : String(value ? value : "") {}

  bool operator==(const CategoryId&) const = default;
};
