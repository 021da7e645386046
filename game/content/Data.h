#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/Section.h"

// One case of the case list. Its position in the list is the case index the game uses;
// StageId (1 for the first case) names the case's progress record, which follows the case
// when the list changes.
struct Data {
  int32_t StageId = 0;
  std::string StageName;
  std::string IllustSub;
  std::string Illust;
  // Qualified because the member takes the type's name.
  std::vector<::Section> Section;
};
