/*
 * Keeps the behaviour set for each ad format in one shared table; a format without an entry gets a
 * default SandboxBehaviour, so clearing the table restores the defaults.
 */
#include "engine/ads/SandboxSettings.h"

#include <map>

namespace {
const char* const kFormats[] = {"banner", "interstitial", "rewarded", "rectangle", "network2"};

std::map<std::string, SandboxBehaviour>& Table() {
  static std::map<std::string, SandboxBehaviour> table;
  return table;
}
}  // namespace

bool SandboxSettings::IsFormat(const std::string& format) {
  for (const char* f : kFormats)
    if (format == f) return true;
  return false;
}

bool SandboxSettings::Refreshes(const std::string& format) { return format == "banner" || format == "rectangle"; }

SandboxBehaviour SandboxSettings::For(const std::string& format) {
  // Uses find because indexing would insert an entry for a format that was merely read.
  auto it = Table().find(format);
  return it == Table().end() ? SandboxBehaviour{} : it->second;
}

void SandboxSettings::Set(const std::string& format, const SandboxBehaviour& behaviour) {
  Table()[format] = behaviour;
}

void SandboxSettings::Reset() {
  Table().clear();
  rewardedSeconds = 5.0f;
}
