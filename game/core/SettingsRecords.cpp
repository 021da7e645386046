/*
 * Fills the settings records from the built-in JSON resources. The macros generate the JSON
 * conversions for each type, and each Load passes its resource name to LoadRecord, which fetches
 * the JSON and converts it. No record is kept here, so every call converts again and hands the
 * caller its own copy.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/TextAssets.h"
#include "game/core/AdvertisementData.h"
#include "game/core/EditorSettingData.h"
#include "game/core/PlayerSettingsData.h"
#include "game/core/ServiceSettingData.h"

// The records are read member by member by name; members missing from the file keep
// their defaults, so a record written for an older build still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EditorSettingData, TARGET_DIRECTORY_NAME, TARGET_DIRECTORY_NUMBER,
                                                PRIVACY_POLICY, REMOTE_URL, SHARE_TEXT, REVIEW_DEFAULT_TEXT,
                                                REVIEW_HINT_TEXT, PUSH_TEXT_48H, PUSH_TEXT_168H, RECRUIT_URL)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Advertisement, MAX_REWARD, MAX_INTERSTIAL, MAX_BANNER, ADMOB_APPID,
                                                ADMOB_RECTANGLE, ADMOB_RECTANGLE_2, ADMOB_RECTANGLE_3,
                                                ADMOB_RECTANGLE_4, ADMOB_RECTANGLE_5, ADGENE_RECTANGLE, HOUSE,
                                                GA_GAME_KEY, GA_SECRET_KEY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdvertisementData, IOS, ANDROID, MAX_SDK_KEY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServiceSettingData, HOUSE_AD_URL, STORE_SHORT_LINK, ATTRIBUTION_API_KEY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlatformData, BUNDLE_ID, BUILD)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerSettingsData, APPLICATION_NAME, COMPANY_NAME, VERSION,
                                                SIGNIN_TEAM_ID, PRIVACY_POLICY, REMOTE_URL, SHARE_TEXT,
                                                REVIEW_DEFAULT_TEXT, REVIEW_HINT_TEXT, PUSH_TEXT_48H,
                                                PUSH_TEXT_168H, KZ_RECRUIT_URL, IOS, ANDROID)

namespace {
// get<T>() picks the conversion generated above for that type, so a new record needs both a macro
// line and a Load. An empty result stands for a missing resource as well as an unreadable one;
// only the log tells them apart.
template <class T>
std::optional<T> LoadRecord(const char* name) {
  auto json = TextAssets::LoadJson(name);
  if (!json) {
    Log::Error(std::string("Settings record ") + name + " is missing from the built-in resources");
    return std::nullopt;
  }
  try {
    // The defaults cover absent members only. A member of the wrong kind, such as a number where a
    // string is expected, makes get throw, and the whole record is then dropped instead of being
    // returned half filled.
    return json->get<T>();
  } catch (const std::exception& e) {
    Log::Error(std::string("Settings record ") + name + " cannot be read: " + e.what());
    return std::nullopt;
  }
}
}  // namespace

// The name is a plain string that the compiler cannot check; a wrong one shows up at run time as
// the missing-record error.
std::optional<EditorSettingData> EditorSettingData::Load() { return LoadRecord<EditorSettingData>("EditorSettingData"); }
std::optional<AdvertisementData> AdvertisementData::Load() { return LoadRecord<AdvertisementData>("AdvertisementData"); }
std::optional<PlayerSettingsData> PlayerSettingsData::Load() {
  return LoadRecord<PlayerSettingsData>("PlayerSettingsData");
}
std::optional<ServiceSettingData> ServiceSettingData::Load() {
  return LoadRecord<ServiceSettingData>("ServiceSettingData");
}
