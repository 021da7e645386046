#pragma once
#include "engine/scene/Component.h"

// Schedules the two come-back reminders every time the app goes to the background and
// cancels them when it returns, through LocalNotificationBridge. A plain scene component.
class LocalPushManager : public Component {
 public:
  static constexpr int DELAY_TIME3 = 259200;  // 3 days
  static constexpr int DELAY_TIME7 = 604800;  // 7 days
  static constexpr const char* TITLE = "Come Back!!";

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
};
