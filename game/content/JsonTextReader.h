#pragma once
#include <memory>
#include <string_view>

#include "game/content/InputJson.h"
#include "game/content/RemoteData.h"
#include "game/content/RemoteDataReader.h"

// The field-by-name reader of one record type, for RemoteDataManager::LoadJsonDataFromJsonText.
// Read gives null when the text holds no record and throws when it cannot be read.
template <class T>
struct JsonTextReader;

template <>
struct JsonTextReader<RemoteData> {
  static std::unique_ptr<RemoteData> Read(std::string_view text) { return RemoteDataReader::Parse(text); }
};

template <>
struct JsonTextReader<InputJson> {
  static std::unique_ptr<InputJson> Read(std::string_view text) {
    std::optional<InputJson> read = InputJson::FromJson(text);
    return read ? std::make_unique<InputJson>(std::move(*read)) : nullptr;
  }
};
