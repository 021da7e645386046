#pragma once
#include <string>

// Font measurements the UI needs to lay out text, in reference units at a given font
// size. The renderer's font library provides them; without one (no font found) a fixed
// estimate keeps layout working: CJK one em wide, Latin half an em.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Advance(const std::string& font, int size, char32_t c) = 0;
  virtual float LineHeight(const std::string& font, int size) = 0;

  static TextMetrics& Current();
  static void SetCurrent(TextMetrics* metrics);  // null restores the estimate
};
