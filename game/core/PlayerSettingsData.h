#pragma once
#include <optional>
#include <string>

#include "game/core/PlatformData.h"

// The build settings record (resource "PlayerSettingsData"). The running game never
// loads it; build tools and the content lint may.
class PlayerSettingsData {
 public:
  std::string APPLICATION_NAME;
  std::string COMPANY_NAME;
  std::string VERSION;
  std::string SIGNIN_TEAM_ID;
  std::string PRIVACY_POLICY;
  std::string REMOTE_URL;
  std::string SHARE_TEXT;
  std::string REVIEW_DEFAULT_TEXT;
  std::string REVIEW_HINT_TEXT;
  std::string PUSH_TEXT_48H;
  std::string PUSH_TEXT_168H;
  std::string KZ_RECRUIT_URL;
  PlatformData IOS;
  PlatformData ANDROID;

  static std::optional<PlayerSettingsData> Load();
};
