#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/content/RemoteDataManager.h"

// A plain scene component offering the content manager's two text-file utilities under
// the application's data path; nothing in the game calls it.
class LumTextMan : public Component {
 public:
  bool saveText(const std::string& path, const std::string& text) { return RemoteDataManager::saveText(path, text); }
  std::string readText(const std::string& path) { return RemoteDataManager::readText(path); }
};
