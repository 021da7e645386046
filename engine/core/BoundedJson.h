#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

// The one reader of JSON text that comes from outside the program or from disk: the stage
// content, the save file and its backup, the preferences file, the questionnaire text and
// the ad server's answers. It refuses a raw NUL byte anywhere (the parser would take it for
// the end of the text and accept "{}\0garbage") and documents nested deeper than MAX_DEPTH:
// the tree is later copied, compared, dumped and walked by recursive code, so depth is
// bounded before anything is built. How large a text may be is the caller's bound (the
// file reader's and the HTTP client's limits).
class BoundedJson {
 public:
  // Arrays and objects inside each other; the deepest document the game reads has five.
  static constexpr int MAX_DEPTH = 64;

  // Throws JsonReadError (Syntax or TooDeep). A leading UTF-8 byte-order mark is skipped.
  static nlohmann::json Parse(std::string_view text);
  // The same checks, the text then handed event by event to `sax` instead of built into a
  // tree, for a reader that keeps only what it needs. Throws as Parse does.
  static void Parse(std::string_view text, nlohmann::json::json_sax_t& sax);

  // True when the text is empty or only JSON white space (after an optional byte-order mark).
  static bool IsBlank(std::string_view text);

  // The deepest nesting of arrays and objects outside strings. Exact for valid JSON and never
  // lower than what a parser would reach before it stops on an error, so it is a safe bound.
  static int NestingDepth(std::string_view text, int stopAbove);
};
