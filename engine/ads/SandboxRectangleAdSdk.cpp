/*
 * Each request builds a fresh view that the caller alone owns, and the factory keeps no reference
 * to it.
 */
#include "engine/ads/SandboxRectangleAdSdk.h"

#include "engine/ads/SandboxRectangleView.h"

std::unique_ptr<RectangleBannerView> SandboxRectangleAdSdk::CreateMediumRectangle(const std::string& adUnitId,
                                                                                  Position position) {
  return std::make_unique<SandboxRectangleView>(adUnitId, position);
}
