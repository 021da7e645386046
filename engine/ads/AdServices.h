#pragma once
#include <memory>

class MediationSdk;
class RectangleAdSdk;
class SecondNetworkSdk;

// The ad SDKs the game talks to. The sandbox ones are made on first use; a phone port
// installs its own at start-up. Reset puts fresh sandboxes in place (a new scene in the
// same process, as the tests make).
class AdServices {
 public:
  static MediationSdk& Mediation();
  static RectangleAdSdk& Rectangles();
  static SecondNetworkSdk& SecondNetwork();

  static void Use(std::unique_ptr<MediationSdk> mediation, std::unique_ptr<RectangleAdSdk> rectangles,
                  std::unique_ptr<SecondNetworkSdk> network);
  static void Reset();
};
