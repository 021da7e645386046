/*
 * Saves on pause but not on resume, and again on quit; unchanged preferences cost no write.
 */
#include "engine/platform/PlayerPrefsSaver.h"

#include "engine/platform/PlayerPrefs.h"

void PlayerPrefsSaver::OnApplicationPause(bool paused) {
  if (paused) PlayerPrefs::Save();
}

void PlayerPrefsSaver::OnApplicationQuit() { PlayerPrefs::Save(); }
