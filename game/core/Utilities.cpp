/*
 * Writes a SaveValue tree as JSON by recursive descent, appending to a single string. Write
 * handles structure and plain values and passes keys and string values to AppendEscaped, which
 * QuoteJsonString also offers on its own. When Write meets a null, ConvertToJsonString discards
 * the text built so far, so a caller gets the whole document or nothing.
 */
#include "game/core/Utilities.h"

#include <cstdint>

#include "engine/core/Utf8Text.h"

namespace {

void AppendEscaped(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The continue statements belong to the while loop, so a short escape uses up one byte and
    // skips the checks below.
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
    // A multi-byte character is copied whole. Length 0 means that no valid sequence starts here;
    // only this one byte is replaced, and reading resumes at the next.
    size_t len = Utf8Text::SequenceLength(text.substr(i));
    if (len == 0) {
      out += Utf8Text::kReplacement;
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
  // Get returns null for every kind but the one held, so exactly one branch runs, and the last is
  // left for the null value.
  if (const auto* dict = v.Get<SaveDictionary>()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : *dict) {
      if (!first) out += ',';
      first = false;
      AppendEscaped(out, key);
      out += ':';
      // The root has an empty place, so its keys get no leading dot: key "a", member "b" and index
      // 2 give a.b[2].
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
  // The extra quarter only saves reallocations; a text with more quotes still grows as needed.
  escaped.reserve(plain.size() + plain.size() / 4);
  // {"a":1} becomes {\"a\":1}, and the two characters \n of an escape become \\n.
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
