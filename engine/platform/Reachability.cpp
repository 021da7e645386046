/*
 * Judges reachability from the local interface list alone, without contacting a host: one running,
 * non-loopback interface with an IPv4 or IPv6 address is enough. A set override answers first.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace {
std::optional<bool>& Override() {
  static std::optional<bool> value;
  return value;
}
}  // namespace

void Reachability::SetOverride(std::optional<bool> reachable) { Override() = reachable; }

bool Reachability::IsReachable() {
  if (Override()) return *Override();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // Entries without an address carry null here, and reading the family would crash.
    if (!a->ifa_addr) continue;
    int family = a->ifa_addr->sa_family;
    bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    bool loopback = a->ifa_flags & IFF_LOOPBACK;
    if (up && !loopback && (family == AF_INET || family == AF_INET6)) found = true;
  }
  freeifaddrs(list);
  return found;
}
