#pragma once
#include <memory>
#include <string>

#include "engine/ads/RectangleAdSdk.h"

// The banner ad SDK of the sandbox: medium-rectangle views that draw a labelled
// 300x250-point test card at the bottom or in the centre of the canvas. A load takes the
// "rectangle" latency and fills or fails by the "rectangle" settings.
class SandboxRectangleAdSdk : public RectangleAdSdk {
 public:
  std::unique_ptr<RectangleBannerView> CreateMediumRectangle(const std::string& adUnitId,
                                                             Position position) override;
};
