// The save file ("save.json") as a new run finds it, with a whole backup beside it: the
// store's read, the sound manager's entry (loaded at creation), a trip to the background
// before the progress is loaded (the entry read goes back as it was read), the game
// manager's load of its records, the first steps of play from the numbers read, a second
// trip. What the game wrote must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/scene/Scene.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "game/content/JSON.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/SoundManager.h"

namespace {
// Two cases, as the sample content starts.
const char* const kDocument =
    R"({"data":[{"stageId":1,"section":[{},{}]},{"stageId":2,"section":[{}]}],"status":{},"status_android":{}})";
const char* const kWholeSave =
    R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"game_manager":{"last_level_completed":1,)"
    R"("last_section_completed":0,"is_bgm":true,"class":0,"num_coins":3,"level_save_data":[{"level_number":0,)"
    R"("stage_id":1,"status":2,"hint":"1,0,0,0"},{"level_number":1,"stage_id":2,"status":0,"hint":"0,0,0,0"}],)"
    R"("is_review_done":false,"is_tutorial_played":true,"review_count":2,"hint_count":1,"tutorial":true}})";

void Background(Scene& scene) {
  scene.RequestPause(true);
  scene.Frame(1.0f / 60);
  scene.RequestPause(false);
  scene.Frame(1.0f / 60);
}

// The file as the next run reads it: what the game writes is always a JSON object. A file
// still holding the text the run started from was not written (a refused write, logged).
void ExpectReadable(const std::string& file, const std::string& before) {
  std::ifstream in(FuzzEnvironment::DataDir() + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (text.str() == before) return;
  std::optional<nlohmann::json> back = JSON::Parse(text.str());
  if (!back || !back->is_object()) std::abort();
}
// What play does with the numbers read: the title's start button at the continue point,
// the answer screen's steps (the frontier, the next section or case, the clear), a review
// counted at the play screen and a hint at the hint dialog. Under UBSan any of these on a
// number the load let through unbounded is a signed overflow.
void PlayOnFromTheContinuePoint(GameManager& game) {
  game.SelectStageNumber = game.LastCompletedLevel;
  game.CurrentSection = game.LastCompletedSection;
  game.SelectStageName = std::to_string(game.SelectStageNumber + 1);
  if (game.LastCompletedLevel == game.SelectStageNumber && game.LastCompletedSection == game.CurrentSection)
    ++game.LastCompletedSection;
  ++game.CurrentSection;
  ++game.SelectStageNumber;
  game.LevelCompleted(game.SelectStageNumber - 1);
  ++game.ReviewCount;
  ++game.HintCount;
  ++game.KeyCount;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  // The content is in place before the run; the content manager's own download finds nothing.
  RemoteDataManager::urlOverride = "file://" + FuzzEnvironment::DataDir() + "/no-download.json";
  RemoteDataManager::SaveMsgData(kDocument);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = FuzzEnvironment::AsText(data, size);
  FuzzEnvironment::WriteDataFile("save.json", input);
  FuzzEnvironment::WriteDataFile("save_backup.json", kWholeSave);
  Scene scene;
  scene.BeginLoad();
  SaveManager* store = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
  scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
  scene.CreateObject("RemoteDataManager")->AddComponent<RemoteDataManager>();
  // Its start-up (which builds the screens) is not run: the object stays inactive, and the
  // harness registers it with the store as that start-up does.
  GameObject* holder = scene.CreateObject("GameManager");
  holder->SetActive(false);
  GameManager* game = holder->AddComponent<GameManager>();
  scene.EndLoad();
  scene.Frame(1.0f / 60);
  store->Register(game);
  Background(scene);
  ExpectReadable("save.json", input);
  game->LoadOrCreateProgress();
  PlayOnFromTheContinuePoint(*game);
  Background(scene);
  ExpectReadable("save.json", input);
  ExpectReadable("save_backup.json", kWholeSave);
  return 0;
}
