#include "engine/ads/AdRegistry.h"

#include <algorithm>

namespace {
struct RegistryState {
  std::vector<const AdView*> views;
  std::vector<AdNotification> notifications;
};
// Never destroyed: SDKs held in other statics remove their views while the process exits.
RegistryState& State() {
  static auto* state = new RegistryState;
  return *state;
}
// Notifications nobody takes are dropped past this many, so a long run stays bounded.
constexpr size_t kMaxKept = 1024;
}  // namespace

void AdRegistry::Add(const AdView* view) {
  auto& v = State().views;
  if (std::find(v.begin(), v.end(), view) == v.end()) v.push_back(view);
}

void AdRegistry::Remove(const AdView* view) {
  auto& v = State().views;
  v.erase(std::remove(v.begin(), v.end(), view), v.end());
}

std::vector<AdViewInfo> AdRegistry::Views() {
  std::vector<AdViewInfo> out;
  for (const AdView* v : State().views) out.push_back(v->Describe());
  return out;
}

void AdRegistry::Notify(AdNotification notification) {
  auto& n = State().notifications;
  if (n.size() >= kMaxKept) n.erase(n.begin());
  n.push_back(std::move(notification));
}

std::vector<AdNotification> AdRegistry::TakeNotifications() {
  std::vector<AdNotification> out;
  out.swap(State().notifications);
  return out;
}

void AdRegistry::Reset() { State().notifications.clear(); }
