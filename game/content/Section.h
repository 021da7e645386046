#pragma once
#include <cstdint>
#include <string>

// One question of a case, in play order. Picture members are file names of built-in
// resources (".png" may or may not be present). An empty Correct makes the section a
// region-tap section; a non-empty one a word-entry section offering W1 ... W10.
// Texts the document leaves out or sets to null read as empty: no reader needs to tell
// the two apart, and an empty text is always safe to show or measure.
struct Section {
  int32_t SectionID = 0;
  std::string SectionName;
  std::string Question;
  std::string QuestionImage;
  std::string Answer;
  std::string Hint;
  int32_t AnswerX = 0;
  int32_t AnswerY = 0;
  int32_t AnswerW = 0;
  int32_t AnswerH = 0;
  std::string AnswerImage;
  std::string Correct;
  std::string W1;
  std::string W2;
  std::string W3;
  std::string W4;
  std::string W5;
  std::string W6;
  std::string W7;
  std::string W8;
  std::string W9;
  std::string W10;
};
