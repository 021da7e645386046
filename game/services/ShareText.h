#pragma once
#include <string>

// The text of the share sheet: the settings record's SHARE_TEXT with "{0}" replaced by
// the case title and "{1}" by the section number (the current section index + 1).
class ShareText {
 public:
  static std::string Format(const std::string& format, const std::string& caseTitle, int sectionIndex);
};
