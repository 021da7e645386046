#pragma once
#include <string>

// The second rectangle ad network's settings, handed over before it is initialised.
struct SecondNetworkSettings {
  std::string receiverObjectName;  // the scene object its messages go to
  std::string iosLocationId;
  std::string androidLocationId;
  std::string adType;      // "RECT"
  std::string horizontal;  // "LEFT", "CENTER", "RIGHT"
  std::string vertical;    // "TOP", "CENTER", "BOTTOM"
  // Margins in the SDK's points, in its order: left, bottom, right, top. Each moves the ad
  // away from the edge it is aligned to.
  int margins[4] = {0, 0, 0, 0};
  bool iosEasyPositioning = false;
};

// The second rectangle ad network. Its notifications are named messages delivered to
// the receiver object (see AdMessageReceiver): "ADGReceiveAd", "ADGFailedToReceiveAd" and
// "ADGNeedConnection", each with a message text. The sandbox implements it here; a phone
// port implements it over the network's SDK.
class SecondNetworkSdk {
 public:
  virtual ~SecondNetworkSdk() = default;
  virtual void SetSettings(const SecondNetworkSettings& settings) = 0;
  virtual void SetIosEasyPositioning(bool on) = 0;
  // Makes the ad view and requests its first ad; the view is visible once an ad is in.
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Load() = 0;
  virtual void ChangePosition(const std::string& horizontal, const std::string& vertical) = 0;
};
