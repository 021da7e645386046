#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 checks for text that comes from outside: what a valid sequence is (no stray
// continuation byte, overlong form, surrogate, code point beyond U+10FFFF or cut-short
// sequence), and decoding bytes as text the way a platform decoder does, with U+FFFD in
// place of each invalid piece.
class Utf8Text {
 public:
  // Length of the valid sequence at the start of text, or 0 when it does not start with one.
  static size_t SequenceLength(std::string_view text);

  // Offset of the first byte that starts no valid sequence; npos for valid text.
  static size_t FirstInvalid(std::string_view text);

  // Replaces every maximal invalid piece (as the Unicode standard recommends: a lead byte
  // with the continuation bytes that still fit it, or one stray byte) with U+FFFD, in place.
  // Returns how many were replaced; valid text is left untouched and costs no copy.
  static size_t ReplaceInvalid(std::string& text);

  static constexpr const char* kReplacement = "\xEF\xBF\xBD";
};
