#pragma once
#include <optional>
#include <string>

// The device-service settings record (built-in resource "ServiceSettingData"): the in-house
// ad server's query URL, the short store link of the default share text and the
// attribution service's API key. Loaded by the managers that need a field, like the other
// records.
class ServiceSettingData {
 public:
  std::string HOUSE_AD_URL;
  std::string STORE_SHORT_LINK;
  std::string ATTRIBUTION_API_KEY;

  static std::optional<ServiceSettingData> Load();
};
