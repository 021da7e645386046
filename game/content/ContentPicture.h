#pragma once
#include <optional>
#include <string>

struct Data;
struct Section;

// How a picture named by the content document becomes a built-in resource path: its
// folder followed by the name with ".png" removed. A name that would reach outside the
// assets (or is not a plain resource name) gives no path. Shared by the screens and the
// content lint so both read the document the same way.
class ContentPicture {
 public:
  static constexpr const char* STAGE_FOLDER = "illust/stage/";
  static constexpr const char* ANSWER_FOLDER = "illust/answer/";
  static constexpr const char* QUESTION_FOLDER = "illust/question_image/";
  // Cases up to this number play their first section on the before picture.
  static constexpr int BEFORE_PICTURE_CASES = 10;

  static std::string StripPng(const std::string& name);
  static std::optional<std::string> ResourcePath(const std::string& folder, const std::string& name);
  // The picture a section is answered on: the before picture for section 1 of the first
  // ten cases, the case illustration otherwise.
  static const std::string& PlayPicture(const Data& data, const Section& section);
};
