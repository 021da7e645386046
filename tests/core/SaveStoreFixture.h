#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/ISaveable.h"
#include "game/core/SaveManager.h"
#include "game/ui/SoundManager.h"
#include "tests/platform/TempDataDir.h"

// Stands in for GameManager: an entry the test sets, under the id it is given.
struct EntrySaveable : ISaveable {
  EntrySaveable(std::string id, SaveDictionary e) : id(std::move(id)), entry(std::move(e)) {}
  std::string SaveId() const override { return id; }
  SaveDictionary Save() override { return entry; }
  std::string id;
  SaveDictionary entry;
};

// The entry GameManager builds for a fresh two-case document.
inline SaveDictionary FreshTwoCaseGameEntry() {
  auto record = [](int level, int stage, int status) {
    return SaveDictionary{{"level_number", level}, {"stage_id", stage}, {"status", status}, {"hint", "0,0,0,0"}};
  };
  return SaveDictionary{{"last_level_completed", 0},
                        {"last_section_completed", 0},
                        {"is_bgm", true},
                        {"class", 0},
                        {"num_coins", 0},
                        {"level_save_data", SaveValue::List{record(0, 1, 0), record(1, 2, 1)}},
                        {"is_review_done", false},
                        {"is_tutorial_played", false},
                        {"review_count", 0},
                        {"hint_count", 0},
                        {"tutorial", false}};
}

inline const char* const kFreshTwoCaseSave =
    R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true},"game_manager":{"last_level_completed":0,"last_section_completed":0,"is_bgm":true,"class":0,"num_coins":0,"level_save_data":[{"level_number":0,"stage_id":1,"status":0,"hint":"0,0,0,0"},{"level_number":1,"stage_id":2,"status":1,"hint":"0,0,0,0"}],"is_review_done":false,"is_tutorial_played":false,"review_count":0,"hint_count":0,"tutorial":false}})";

// One run of the game as far as the save store sees it: the store and the sound manager
// in a scene (the sound manager loads at creation), then the game-manager stand-in
// registering at start-up. Background() is a trip to the background and back.
struct SaveStoreRun {
  void Boot() {
    scene = std::make_unique<Scene>();
    scene->BeginLoad();
    store = scene->CreateObject("SaveManager")->AddComponent<SaveManager>();
    sound = scene->CreateObject("SoundManager")->AddComponent<SoundManager>();
    scene->EndLoad();
    scene->Frame(1.0f / 60);
    store->Register(&game);
  }
  void Background() {
    scene->RequestPause(true);
    scene->Frame(1.0f / 60);
    scene->RequestPause(false);
    scene->Frame(1.0f / 60);
  }
  std::string MainFile() const { return dir.File("save.json"); }
  std::string BackupFile() const { return dir.File("save_backup.json"); }
  void WriteBoth(const std::string& text) const {
    TempDataDir::Write(MainFile(), text);
    TempDataDir::Write(BackupFile(), text);
  }

  TempDataDir dir;
  std::unique_ptr<Scene> scene;
  SaveManager* store = nullptr;
  SoundManager* sound = nullptr;
  EntrySaveable game{"game_manager", FreshTwoCaseGameEntry()};
};
