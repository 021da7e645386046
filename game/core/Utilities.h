#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/core/SaveValue.h"

// Shared helpers of the application core. ConvertToJsonString is the writer of the save
// file: compact JSON with members in insertion order and no white space anywhere.
class Utilities {
 public:
  // Writes `data` as JSON text; nothing when a null value is found anywhere in it (the
  // reason, naming where the null sits, goes to `error`). With addQuoteEscapes every
  // double quote the writer adds is written as \" (and a backslash of an escape as \\),
  // so the text can itself sit inside a JSON string.
  static std::optional<std::string> ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes,
                                                        std::string* error = nullptr);

  // `text` between double quotes, escaped as JSON requires: \" \\ \b \f \n \r \t, other
  // control characters as \u00XX, and every byte that is not valid UTF-8 as U+FFFD, so
  // the reader can always parse what was written. Other text is copied unchanged.
  static std::string QuoteJsonString(std::string_view text);
};
