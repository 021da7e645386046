#pragma once
#include <string>

#include "engine/ads/AdMessageReceiver.h"
#include "engine/scene/SingletonComponent.h"

// The second ad network's rectangle, draw result 5 of both draws: at the bottom for a
// result screen, in the centre for a trap. Its object's name is the network's receiver
// object, so the network's messages arrive here. Set up by the readiness loop.
class AdgRectangleManager : public SingletonComponent<AdgRectangleManager>, public AdMessageReceiver {
 public:
  std::string iOSAdgUnitId = "test-ios-second-network";
  std::string AndroidAdgUnitId = "test-second-network";
  // The first ad since start-up has arrived (and was hidden).
  static inline bool adg_init_flag = false;

  void SetupADG();
  // 0: the bottom position; any other value: the centred trap position.
  void ShowADGRectangle(int type);
  void HideADGRectangle();

  void ADGReceiveAd(const std::string& message);
  void ADGFailedToReceiveAd(const std::string& message);
  void ADGNeedConnection(const std::string& message);
  void OnAdMessage(const std::string& method, const std::string& message) override;

 protected:
  void Awake() override;
};
