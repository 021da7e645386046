// The browser's answer: navigator.onLine (false when the device has no network at all; a
// network without the internet still fails at the download, as on the desktop).
#include "engine/platform/Reachability.h"

#include <emscripten.h>

EM_JS(int, zk_online, (), { return navigator.onLine ? 1 : 0; });

namespace {
std::optional<bool> g_override;
}

void Reachability::SetOverride(std::optional<bool> reachable) { g_override = reachable; }

bool Reachability::IsReachable() { return g_override ? *g_override : zk_online() != 0; }
