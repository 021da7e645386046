#include "engine/core/Utf8Text.h"

namespace {

// The bytes at the start of text that form one sequence, or the invalid piece to replace:
// valid tells which. Never 0 for non-empty text.
size_t Scan(std::string_view text, bool& valid) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  valid = false;
  if (lead < 0x80) {
    valid = true;
    return 1;
  }
  size_t continuations;
  // The second byte's range is narrower after some leads: that is what rules out overlong
  // forms (E0, F0), surrogates (ED) and code points beyond U+10FFFF (F4).
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  for (size_t i = 1; i <= continuations; ++i) {
    if (i >= text.size() || byte(i) < low || byte(i) > high) return i;
    low = 0x80;
    high = 0xBF;
  }
  valid = true;
  return continuations + 1;
}

}  // namespace

size_t Utf8Text::SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  bool valid;
  size_t n = Scan(text, valid);
  return valid ? n : 0;
}

size_t Utf8Text::FirstInvalid(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    bool valid;
    size_t n = Scan(text.substr(i), valid);
    if (!valid) return i;
    i += n;
  }
  return std::string_view::npos;
}

size_t Utf8Text::ReplaceInvalid(std::string& text) {
  size_t replaced = 0;
  std::string out;
  size_t copied = 0;  // text before this offset is already in out
  size_t i = FirstInvalid(text);
  if (i == std::string_view::npos) return 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    bool valid;
    size_t n = Scan(std::string_view(text).substr(i), valid);
    if (!valid) {
      if (replaced == 0) out.reserve(text.size() + 16);
      out.append(text, copied, i - copied);
      out += kReplacement;
      copied = i + n;
      ++replaced;
    }
    i += n;
  }
  if (replaced == 0) return 0;
  out.append(text, copied, std::string::npos);
  text = std::move(out);
  return replaced;
}
