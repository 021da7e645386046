/*
 * Screens JSON text before nlohmann's parser sees it and reports each rejection as a
 * JsonReadError. Both Parse overloads go through Checked, which drops the byte-order mark, bounds
 * the nesting and then looks for NUL bytes, so the recursive depth of a tree is limited before one
 * exists. IsBlank shares the mark handling but makes no other check.
 */
#include "engine/core/BoundedJson.h"

#include <string>

#include "engine/core/JsonReadError.h"

namespace {
std::string_view WithoutBom(std::string_view text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  return text;
}
}  // namespace

namespace {
// The checks both readers make before the parser sees the text; returns the text to parse.
std::string_view Checked(std::string_view text) {
  text = WithoutBom(text);
  if (BoundedJson::NestingDepth(text, BoundedJson::MAX_DEPTH) > BoundedJson::MAX_DEPTH) {
    throw JsonReadError(JsonReadError::Kind::TooDeep, "",
                        "nested deeper than " + std::to_string(BoundedJson::MAX_DEPTH) + " levels");
  }
  // The parser takes a NUL byte for the end of the input and would accept "{}\0garbage";
  // JSON allows no raw NUL anywhere, not even inside strings.
  if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
    // The offset counts from after a byte-order mark, if there was one.
    throw JsonReadError(JsonReadError::Kind::Syntax, "", "NUL byte at offset " + std::to_string(nul));
  }
  return text;
}
}  // namespace

nlohmann::json BoundedJson::Parse(std::string_view text) {
  text = Checked(text);
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw JsonReadError(JsonReadError::Kind::Syntax, "", e.what());
  }
}

void BoundedJson::Parse(std::string_view text, nlohmann::json::json_sax_t& sax) {
  text = Checked(text);
  try {
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
  } catch (const nlohmann::json::exception& e) {
    throw JsonReadError(JsonReadError::Kind::Syntax, "", e.what());
  }
}

bool BoundedJson::IsBlank(std::string_view text) {
  for (char c : WithoutBom(text)) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// Counts brackets in one pass without recursion, so deep input costs no stack here.
int BoundedJson::NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character: in "a\"[" the inner quote does not end the string and the
        // bracket stays uncounted.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // With stopAbove 64 the 65th open bracket returns 65 and the rest goes unread.
          if (deepest > stopAbove) return deepest;
        }
        break;
      case ']':
      case '}':
        // Stray closers cannot push the depth below zero and hide later openers: "]][" gives 1.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}
