#include "game/services/ShareText.h"

std::string ShareText::Format(const std::string& format, const std::string& caseTitle, int sectionIndex) {
  // One pass, so a title that itself contains "{1}" is not replaced again.
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += caseTitle;
      i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += std::to_string(sectionIndex + 1);
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}
