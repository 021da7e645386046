#include "PlayerPrefsSaver.h"

#include "PlayerPrefs.h"

void PlayerPrefsSaver::OnApplicationPause(bool paused) {
  if (paused) PlayerPrefs::Save();
}

void PlayerPrefsSaver::OnApplicationQuit() { PlayerPrefs::Save(); }
