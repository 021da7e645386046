#include "game/core/Utilities.h"

#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t Utf8SequenceLength(std::string_view s) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  size_t len;
  uint32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return len;
}

void AppendEscaped(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out += "\\\""; ++i; continue;
      case '\\': out += "\\\\"; ++i; continue;
      case '\b': out += "\\b"; ++i; continue;
      case '\f': out += "\\f"; ++i; continue;
      case '\n': out += "\\n"; ++i; continue;
      case '\r': out += "\\r"; ++i; continue;
      case '\t': out += "\\t"; ++i; continue;
      default: break;
    }
    if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++i;
      continue;
    }
    size_t len = Utf8SequenceLength(text.substr(i));
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  out += '"';
}

// Plain (unescaped-quote) writer; returns false at the first null, naming its place.
bool Write(std::string& out, const SaveValue& v, const std::string& where, std::string* error) {
  if (const auto* dict = v.Get<SaveDictionary>()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : *dict) {
      if (!first) out += ',';
      first = false;
      AppendEscaped(out, key);
      out += ':';
      if (!Write(out, member, where.empty() ? key : where + "." + key, error)) return false;
    }
    out += '}';
  } else if (const auto* list = v.Get<SaveValue::List>()) {
    out += '[';
    for (size_t i = 0; i < list->size(); ++i) {
      if (i) out += ',';
      if (!Write(out, (*list)[i], where + "[" + std::to_string(i) + "]", error)) return false;
    }
    out += ']';
  } else if (const auto* s = v.Get<std::string>()) {
    AppendEscaped(out, *s);
  } else if (const auto* b = v.Get<bool>()) {
    out += *b ? "true" : "false";
  } else if (const auto* n = v.Get<int64_t>()) {
    out += std::to_string(*n);
  } else {
    if (error) *error = "a null value cannot be written" + (where.empty() ? std::string() : " (at " + where + ")");
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Utilities::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes,
                                                          std::string* error) {
  std::string plain;
  if (!Write(plain, data, "", error)) return std::nullopt;
  if (!addQuoteEscapes) return plain;
  // The plain text holds backslashes only inside escapes, so escaping every quote and
  // backslash of it yields exactly "each added quote as \"" for ordinary strings, and a
  // text that still reads back correctly for the escaped ones.
  std::string escaped;
  escaped.reserve(plain.size() + plain.size() / 4);
  for (char c : plain) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string Utilities::QuoteJsonString(std::string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}
