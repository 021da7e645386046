#pragma once
#include <cstdint>
#include <string>

#include "game/core/StageStatus.h"

// Progress of one case: its number, its state and one hint flag per section. Shared by
// GameManager's map and list, so a change through one is seen through the other.
class LevelSaveData {
 public:
  int32_t stageId = 0;
  int32_t status = static_cast<int32_t>(StageStatus::None);
  int32_t clearLevel = 0;  // not used; never saved
  std::string hints = "0,0,0,0";
};
