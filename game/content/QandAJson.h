#pragma once
#include <string>

// One question of the questionnaire: the question text and the two answer captions, each also
// the text shown when its button is chosen. Element of InputJson::data.
struct QandAJson {
  std::string mes;
  std::string yes;
  std::string no;
};
