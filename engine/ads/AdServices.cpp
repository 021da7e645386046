/*
 * Keeps one instance of each ad SDK and hands out references to them. A getter fills an empty slot
 * with a sandbox, while Use replaces all three slots at once. Replacing destroys the old SDKs, so
 * references taken earlier must not be used afterwards.
 */
#include "engine/ads/AdServices.h"

#include "engine/ads/AdRegistry.h"
#include "engine/ads/SandboxMediationSdk.h"
#include "engine/ads/SandboxRectangleAdSdk.h"
#include "engine/ads/SandboxSecondNetwork.h"

namespace {
struct Services {
  std::unique_ptr<MediationSdk> mediation;
  std::unique_ptr<RectangleAdSdk> rectangles;
  std::unique_ptr<SecondNetworkSdk> network;
};
Services& S() {
  static Services services;
  return services;
}
}  // namespace

MediationSdk& AdServices::Mediation() {
  if (!S().mediation) S().mediation = std::make_unique<SandboxMediationSdk>();
  return *S().mediation;
}

RectangleAdSdk& AdServices::Rectangles() {
  if (!S().rectangles) S().rectangles = std::make_unique<SandboxRectangleAdSdk>();
  return *S().rectangles;
}

SecondNetworkSdk& AdServices::SecondNetwork() {
  if (!S().network) S().network = std::make_unique<SandboxSecondNetwork>();
  return *S().network;
}

void AdServices::Use(std::unique_ptr<MediationSdk> mediation, std::unique_ptr<RectangleAdSdk> rectangles,
                     std::unique_ptr<SecondNetworkSdk> network) {
  S().mediation = std::move(mediation);
  S().rectangles = std::move(rectangles);
  S().network = std::move(network);
}

void AdServices::Reset() {
  // Empty slots make the next getter build a new sandbox. The notifications are cleared last,
  // after the old SDKs are gone.
  Use(nullptr, nullptr, nullptr);
  AdRegistry::Reset();
}
