#pragma once
#include <cstdint>
#include <string>

// The server's switches and ratios for one platform block ("status" or "status_android").
// Members keep the document's declaration order. Counters and weights are 64-bit because the
// document declares them so; the content manager hands the Android block to every reader
// except the few that read the first block on purpose (see RemoteDataBlocks).
struct Status {
  int32_t IsReview = 0;
  int32_t ReviewMode = 0;
  std::string Version;
  std::string ShareLink;
  std::string ShareMsg;
  int32_t HintReview = 0;
  int64_t TrapCount = 0;
  float TrapTime = 0;
  int64_t InterstitialCount = 0;
  int64_t ReviewCount = 0;
  int64_t CpeStageId = 0;
  int64_t CpeSectionId = 0;
  int64_t QaTrapCount = 0;
  int64_t QuestionNum = 0;
  int64_t TrapOn = 0;
  int64_t RectangleOn = 0;
  int64_t AdmobRatio1 = 0;
  int64_t AdmobRatio2 = 0;
  int64_t AdmobRatio3 = 0;
  int64_t AdmobRatio4 = 0;
  int64_t AdmobRatio5 = 0;
  int64_t AdgRatio = 0;
  int64_t FiveRatio = 0;
  int64_t TrapAdmobRatio1 = 0;
  int64_t TrapAdmobRatio2 = 0;
  int64_t TrapAdmobRatio3 = 0;
  int64_t TrapAdmobRatio4 = 0;
  int64_t TrapAdmobRatio5 = 0;
  int64_t TrapFiveRatio = 0;
  int64_t TrapAdgRatio = 0;
};
