#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The run-time settings record (built-in resource "EditorSettingData"): the content
// URL, the share, review and reminder texts and the links. Readers load it each time
// they need a field; there is no cache.
class EditorSettingData {
 public:
  std::string TARGET_DIRECTORY_NAME;
  int32_t TARGET_DIRECTORY_NUMBER = 0;
  std::string PRIVACY_POLICY;
  std::string REMOTE_URL;
  std::string SHARE_TEXT;
  std::string REVIEW_DEFAULT_TEXT;
  std::string REVIEW_HINT_TEXT;
  std::string PUSH_TEXT_48H;
  std::string PUSH_TEXT_168H;
  std::string RECRUIT_URL;

  // The record as built in; nothing (with an error line) when the resource is missing.
  static std::optional<EditorSettingData> Load();
};
