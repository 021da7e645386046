#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

// Parses JSON text from outside the game (the content server, the ad server, the save file)
// into a tree, refusing documents nested deeper than MAX_DEPTH. The tree is later copied,
// compared, dumped and walked by recursive code, so depth is bounded before anything is built.
class BoundedJson {
 public:
  // Arrays and objects inside each other; the deepest document the game reads has five.
  static constexpr int MAX_DEPTH = 64;

  // Throws JsonReadError (Syntax or TooDeep). A leading UTF-8 byte-order mark is skipped.
  static nlohmann::json Parse(std::string_view text);

  // True when the text is empty or only JSON white space (after an optional byte-order mark).
  static bool IsBlank(std::string_view text);

  // The deepest nesting of arrays and objects outside strings. Exact for valid JSON and never
  // lower than what a parser would reach before it stops on an error, so it is a safe bound.
  static int NestingDepth(std::string_view text, int stopAbove);
};
