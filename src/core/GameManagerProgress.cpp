#include "core/GameManager.h"

// Placeholder until the progress records are built: the readiness loop calls this
// where the records are loaded or created.
void GameManager::LoadOrCreateProgress() { Log::Info("### GameManager: progress records placeholder"); }
