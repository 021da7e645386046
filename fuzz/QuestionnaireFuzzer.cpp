// The questionnaire text asset as the questionnaire dialog reads it on every opening, then
// the pick of a question and its three texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/support/FuzzEnvironment.h"
#include "game/content/InputJson.h"
#include "game/content/RemoteDataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzEnvironment::AsText(data, size);
  std::optional<InputJson> parsed = InputJson::FromJson(text);
  // The content manager's generic reader takes the same record by the same rules.
  RemoteDataManager::LoadJsonDataFromJsonText<InputJson>(text);
  if (!parsed || parsed->data.empty()) return 0;
  // The dialog shows one picked question's texts and keeps its two answers.
  QandAJson question = parsed->data[size % parsed->data.size()];
  std::string answers = question.yes + "/" + question.no;
  return answers.size() > question.mes.size() ? 0 : 0;
}
