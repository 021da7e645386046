/*
 * Ties the names used in scene files to the two in-house ad components and to their callable
 * methods. Each wrapper casts a plain Component without a check, so the type it casts to must
 * match the type name it is registered under.
 */
#include "game/app/HouseAdTypes.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/KZADCodeManager.h"

void RegisterHouseAdTypes() {
  ComponentRegistry::Register<AdManager>("AdManager");
  ComponentRegistry::RegisterMethod("AdManager", "OpenAdUrl", [](Component& c) { static_cast<AdManager&>(c).OpenAdUrl(); });
  ComponentRegistry::RegisterMethod("AdManager", "CloseAd", [](Component& c) { static_cast<AdManager&>(c).CloseAd(); });
  ComponentRegistry::Register<KZADCodeManager>("KZADCodeManager");
  ComponentRegistry::RegisterMethod("KZADCodeManager", "ShowKZAD",
                                    [](Component& c) { static_cast<KZADCodeManager&>(c).ShowKZAD(); });
  ComponentRegistry::RegisterMethod("KZADCodeManager", "CloseKZAD",
                                    [](Component& c) { static_cast<KZADCodeManager&>(c).CloseKZAD(); });
}
