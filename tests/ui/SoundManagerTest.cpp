/*
 * Tests SoundManager from the shipped sound table down to the audio output, on an exact clock and
 * with generated clips. SetUp swaps in a recording output and a temporary asset folder; Boot then
 * builds a scene with the save store and the manager and runs one frame, after which tests call
 * Play, Stop or the on/off switches and step time with Frames. Results are read in three places:
 * the manager's looping and playing lists, the child objects it makes for each sound, and the
 * starts noted by the output. The output and the asset root are global, so TearDown has to put
 * them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/TextAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/SaveManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundTable.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/engine/audio/RecordingOutput.h"
#include "tests/platform/TempDataDir.h"
#include "tests/support/TempDir.h"

namespace {
using namespace audio_test;
using Type = SoundManager::SoundType;

// A power of two adds up without rounding in binary, so the tests can name the very frame on which
// a sound starts or ends and compare times for equality.
constexpr float kFrame = 1.0f / 64;  // exact frame times

// The shipped sound table over clips of known lengths (WAV stand-ins for the .ogg files),
// the save store in a fresh data directory, and the silent output noting every start.
struct SoundManagerTest : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    // The output keeps a pointer to starts and writes to it, so it must not be used after the
    // fixture is gone; TearDown replaces it in time.
    Audio::Use(std::make_unique<RecordingOutput>(&starts));
    // Saved before SetRoot below overwrites it, so that TearDown can restore the root for other
    // tests.
    _root = TextAssets::Root();
    std::filesystem::create_directories(assets.file("sound"));
    std::filesystem::copy_file(std::string(ZK_SOURCE_DIR) + "/assets/sound/SoundTable.json",
                               assets.file("sound/SoundTable.json"));
    // The lengths are whole multiples of 1/64 s, matching the frame time: play_tap is 8 frames
    // long, btn_click 16, stage_clear 32 and warp 64.
    const std::pair<const char*, double> lengths[] = {{"btn_click", 0.25}, {"bgk_music", 2.0},
                                                      {"stage_clear", 0.5}, {"stage_failure", 0.5},
                                                      {"warp", 1.0},        {"play_tap", 0.125}};
    for (auto& [id, seconds] : lengths) WriteFile(assets.file(std::string("sound/") + id + ".wav"), WavBytes(seconds));
    TextAssets::SetRoot(assets.path());
    // The record of plays is static and outlives a manager, so reading it here empties out
    // whatever an earlier test left behind.
    SoundManager::TakeRecentPlays();
  }
  void TearDown() override {
    // The scene goes first, while the output and the asset root its sounds were made with are
    // still in place.
    scene.reset();
    TextAssets::SetRoot(_root);
    Audio::UseSilent();
  }

  // Creates the store and the manager as the game scene does, then runs the first frame.
  void Boot() {
    // Destroys the old scene before the new one is built. Assigning alone would construct the
    // second scene while the first was still alive.
    scene.reset();
    scene = std::make_unique<Scene>();
    scene->BeginLoad();
    // The store is created before the manager, which takes its music and effects switches from the
    // saved data.
    store = scene->CreateObject("SaveManager")->AddComponent<SaveManager>();
    sound = scene->CreateObject("SoundManager")->AddComponent<SoundManager>();
    scene->EndLoad();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Frame(kFrame);
  }
  // Sends the game to the background for one frame and brings it back; the save test reads
  // save.json after this round trip.
  void Background() {
    scene->RequestPause(true);
    Frames(1);
    scene->RequestPause(false);
    Frames(1);
  }
  static std::vector<std::string> IdsOf(const std::vector<SoundManager::PlayingSound>& list) {
    std::vector<std::string> ids;
    for (auto& p : list) ids.push_back(p.soundInfo.id);
    return ids;
  }
  // Counts direct children of the manager's object. A sound's object is named "sound_" plus its
  // id, and two plays of one id give two children of the same name.
  int Children(const std::string& name) const {
    int n = 0;
    for (auto& child : sound->gameObject()->children()) n += child->name() == name;
    return n;
  }

  TempDataDir dir;
  TempDir assets;
  std::vector<RecordingOutput::Started> starts;
  // Declared after starts and the folders, so it is also destroyed before them if TearDown has not
  // already reset it.
  std::unique_ptr<Scene> scene;
  SaveManager* store = nullptr;
  SoundManager* sound = nullptr;

 private:
  std::string _root;
};

using Ids = std::vector<std::string>;

TEST_F(SoundManagerTest, StartUpLoadsTheSwitchesAtCreationThenStartsTheMusicRowLooped) {
  struct Case {
    const char* save;  // null: no save file
    bool musicOn, effectsOn;
    Ids looping;
  } cases[] = {
      {nullptr, true, true, {"bgk_music"}},
      {R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})", false, true, {}},
      {R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})", true, false, {"bgk_music"}},
  };
  for (const Case& c : cases) {
    // The data directory is shared by the cases, so the file of the previous case has to go;
    // otherwise the case without a save would read it.
    std::filesystem::remove(dir.File("save.json"));
    if (c.save) TempDataDir::Write(dir.File("save.json"), c.save);
    starts.clear();
    Boot();
    SCOPED_TRACE(c.save ? c.save : "no save file");
    EXPECT_EQ(sound->IsMusicOn(), c.musicOn);
    EXPECT_EQ(sound->IsSoundEffectsOn(), c.effectsOn);
    EXPECT_EQ(IdsOf(sound->loopingAudioSources), c.looping);
    EXPECT_TRUE(sound->playingAudioSources.empty());
    EXPECT_EQ(Children("sound_bgk_music"), static_cast<int>(c.looping.size()));
    auto plays = SoundManager::TakeRecentPlays();
    // With music saved as off the expected list is empty, and the manager must not have recorded a
    // play at all, not merely stopped one.
    ASSERT_EQ(plays.size(), c.looping.size());
    if (!c.looping.empty()) {
      EXPECT_EQ(plays[0].id, "bgk_music");
      EXPECT_EQ(plays[0].type, Type::Music);
      EXPECT_TRUE(plays[0].loop);
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_EQ(starts[0].clip, "sound/bgk_music");
      EXPECT_TRUE(starts[0].loop);
      EXPECT_FLOAT_EQ(starts[0].volume, 0.6f);
    }
  }
}

TEST_F(SoundManagerTest, TheSaveEntryHoldsMusicThenEffects) {
  Boot();
  sound->SetSoundTypeOnOff(Type::Music, false);
  Background();
  std::string file = TempDataDir::Read(dir.File("save.json"));
  // Matches the entry as text, so the order of the two keys and the absence of spaces are part of
  // what is checked.
  EXPECT_NE(file.find(R"("sound_manager":{"is_music_on":false,"is_sound_effects_on":true})"), std::string::npos)
      << file;
}

TEST_F(SoundManagerTest, WithEffectsOffAnEffectCreatesNoSourceAndSwitchingOnDoesNotReplayIt) {
  Boot();
  SoundManager::TakeRecentPlays();
  sound->SetSoundTypeOnOff(Type::SoundEffect, false);
  sound->Play("btn_click");
  EXPECT_TRUE(sound->playingAudioSources.empty());
  EXPECT_EQ(Children("sound_btn_click"), 0);
  sound->SetSoundTypeOnOff(Type::SoundEffect, true);
  Frames(1);
  EXPECT_TRUE(sound->playingAudioSources.empty());
  EXPECT_EQ(Children("sound_btn_click"), 0);
  EXPECT_TRUE(SoundManager::TakeRecentPlays().empty());
  EXPECT_EQ(IdsOf(sound->loopingAudioSources), Ids{"bgk_music"});
}

TEST_F(SoundManagerTest, SwitchingMusicOffAndOnRestartsOnlyThePlayAtStartRowsFromTheBeginning) {
  Boot();
  // Row 1 of the shipped table is bgk_music, so the copy is also of type Music. With another id
  // and playAndLoopOnStart off, it is music that loops only when asked to.
  SoundManager::SoundInfo jingle = sound->soundInfos[1];
  jingle.id = "jingle";
  jingle.playAndLoopOnStart = false;
  sound->soundInfos.push_back(jingle);
  sound->Play("jingle", true, 0);
  sound->Play("bgk_music");
  // Taken after the three sounds have started, so later checks can count just the starts that
  // switching causes.
  size_t started = starts.size();

  sound->SetSoundTypeOnOff(Type::Music, true);  // already on: nothing happens
  EXPECT_EQ(starts.size(), started);
  EXPECT_EQ(IdsOf(sound->loopingAudioSources), (Ids{"bgk_music", "jingle"}));

  sound->SetSoundTypeOnOff(Type::Music, false);
  EXPECT_TRUE(sound->loopingAudioSources.empty());
  EXPECT_TRUE(sound->playingAudioSources.empty());
  // Gives the stopped sounds' objects time to leave the scene before the children are counted.
  Frames(10);
  EXPECT_EQ(Children("sound_bgk_music") + Children("sound_jingle"), 0);

  sound->SetSoundTypeOnOff(Type::Music, true);
  EXPECT_EQ(IdsOf(sound->loopingAudioSources), Ids{"bgk_music"});
  EXPECT_TRUE(sound->playingAudioSources.empty());
  // One new start and no more: the looped jingle and the one-shot bgk_music were stopped for good,
  // and only the row marked to play at start comes back.
  ASSERT_EQ(starts.size(), started + 1);
  EXPECT_EQ(starts.back().clip, "sound/bgk_music");
  // The start time is the current time, so the music begins afresh and does not carry on from
  // where it was.
  EXPECT_DOUBLE_EQ(starts.back().startTime, Time::time);
}

TEST_F(SoundManagerTest, StopByIdOrGroupStopsOneShotAndLoopingSoundsOfItOnly) {
  struct Case {
    const char* name;
    std::function<void(SoundManager&)> stop;
    Ids looping, playing;
  } cases[] = {
      {"Stop(\"bgk_music\")", [](SoundManager& s) { s.Stop("bgk_music"); }, {"warp"}, {"btn_click"}},
      {"Stop(Music)", [](SoundManager& s) { s.Stop(Type::Music); }, {"warp"}, {"btn_click"}},
      {"Stop(SoundEffect)", [](SoundManager& s) { s.Stop(Type::SoundEffect); }, {"bgk_music"}, {"bgk_music"}},
      {"Stop(\"nope\")", [](SoundManager& s) { s.Stop("nope"); }, {"bgk_music", "warp"}, {"bgk_music", "btn_click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new boot for each case gives the same four sounds: bgk_music and warp looping, bgk_music
    // and btn_click as one-shots. A stop by id or by type has to look in both lists.
    Boot();  // "bgk_music" looping from the start
    sound->Play("bgk_music");
    sound->Play("btn_click");
    sound->Play("warp", true, 0);
    c.stop(*sound);
    EXPECT_EQ(IdsOf(sound->loopingAudioSources), c.looping);
    EXPECT_EQ(IdsOf(sound->playingAudioSources), c.playing);
    // One frame lets the stopped objects go. It lasts 1/64 s, much less than the 0.25 s of
    // btn_click, so no remaining one-shot ends by itself.
    Frames(1);
    size_t children = sound->gameObject()->children().size();
    EXPECT_EQ(children, c.looping.size() + c.playing.size());
  }
}

TEST_F(SoundManagerTest, FinishedOneShotsNextToEachOtherBothGoInTheSameFrame) {
  Boot();  // t = 1/64
  // The two taps sit next to each other in the list and end together, so removing the first must
  // not make the pass skip the second. The longer warp behind them shows that an unfinished sound
  // stays.
  sound->Play("play_tap");
  sound->Play("play_tap");
  sound->Play("warp");
  Frames(7);  // t = 8/64: the taps (0.125 s) have 1/64 s left
  EXPECT_EQ(IdsOf(sound->playingAudioSources), (Ids{"play_tap", "play_tap", "warp"}));
  Frames(1);  // t = 9/64: both taps ended on this frame
  EXPECT_EQ(IdsOf(sound->playingAudioSources), Ids{"warp"});
  EXPECT_EQ(Children("sound_play_tap"), 0);
  EXPECT_EQ(Children("sound_warp"), 1);
}

TEST_F(SoundManagerTest, ADelayedPlayIsKeptWhileWaitingAndStartsAfterItsDelay) {
  Boot();  // t = 1/64
  // Boot has already started the music; clearing leaves the delayed sound as the only start that
  // can appear.
  starts.clear();
  sound->Play("stage_clear", false, 0.5f);  // due at 33/64, ends at 65/64
  Frames(31);                               // t = 32/64
  EXPECT_TRUE(starts.empty());
  // The sound is not audible yet, but the clean-up of finished sounds must not mistake a waiting
  // one for an ended one.
  EXPECT_EQ(IdsOf(sound->playingAudioSources), Ids{"stage_clear"});
  Frames(1);  // t = 33/64
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_DOUBLE_EQ(starts[0].startTime, 33.0 / 64);
  Frames(31);  // t = 64/64
  EXPECT_EQ(IdsOf(sound->playingAudioSources), Ids{"stage_clear"});
  Frames(1);  // t = 65/64
  EXPECT_TRUE(sound->playingAudioSources.empty());
}

TEST_F(SoundManagerTest, AnUnknownIdIsLoggedAndPlaysNothing) {
  Boot();
  SoundManager::TakeRecentPlays();
  sound->Play("nope", true, 0);
  EXPECT_TRUE(dir.Logged({"error: [SoundManager] There is no Sound Info with the given id: nope"}));
  EXPECT_EQ(IdsOf(sound->loopingAudioSources), Ids{"bgk_music"});
  EXPECT_TRUE(SoundManager::TakeRecentPlays().empty());
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedOnceAndItsSoundPlaysAsSilence) {
  // Has to happen before Boot, which loads the table and its clips.
  std::filesystem::remove(assets.file("sound/warp.wav"));
  Boot();
  EXPECT_TRUE(dir.Logged({"Sound clip not found: sound/warp"}));
  SoundManager::TakeRecentPlays();
  starts.clear();
  sound->Play("warp");
  sound->Play("warp", true, 0);
  // Both plays are recorded even though no clip exists, so this record tells what was asked for,
  // while starts tells what reached the output.
  EXPECT_EQ(SoundManager::TakeRecentPlays().size(), 2u);
  Frames(1);
  // Without a clip the one-shot counts as finished by the next frame, whereas the looped one stays
  // listed until it is stopped.
  EXPECT_TRUE(sound->playingAudioSources.empty());
  EXPECT_EQ(IdsOf(sound->loopingAudioSources), (Ids{"bgk_music", "warp"}));
  EXPECT_TRUE(starts.empty());
}

TEST_F(SoundManagerTest, TheShippedTableHasEverySoundTheScreensPlay) {
  struct Row {
    const char* id;
    Type type;
    bool playAndLoopOnStart;
  } want[] = {{"btn_click", Type::SoundEffect, false},  {"bgk_music", Type::Music, true},
              {"stage_clear", Type::SoundEffect, false}, {"stage_failure", Type::SoundEffect, false},
              {"warp", Type::SoundEffect, false},        {"play_tap", Type::SoundEffect, false}};
  auto rows = SoundTable::Load();
  // The loop below indexes want by row number, so the sizes must agree first; the order of the
  // rows is checked along with their content.
  ASSERT_EQ(rows.size(), std::size(want));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(want[i].id);
    EXPECT_EQ(rows[i].id, want[i].id);
    EXPECT_EQ(rows[i].type, want[i].type);
    EXPECT_EQ(rows[i].playAndLoopOnStart, want[i].playAndLoopOnStart);
    ASSERT_NE(rows[i].audioClip, nullptr);
    EXPECT_EQ(rows[i].audioClip->name(), std::string("sound/") + want[i].id);
  }
}

TEST_F(SoundManagerTest, TableMembersOfTheWrongKindKeepTheirDefaults) {
  // The bare 5 is dropped, so rows[0] is the entry with id "a", although the log numbers it as row
  // 1 of the input. In that entry the unknown type name, the text volume and the number given for
  // a flag each fall back to the default. In "b" the type given as the number 1 is accepted as
  // Music, while the volume of 3 ends up as 1.
  auto rows = SoundTable::FromJson(nlohmann::json::parse(R"({"soundInfos":[
      5,
      {"id":"a","type":"Loud","clipVolume":"x","playAndLoopOnStart":1,"audioClip":"sound/none"},
      {"id":"b","type":1,"clipVolume":3}]})"),
                                   "test");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].type, Type::SoundEffect);
  EXPECT_FLOAT_EQ(rows[0].clipVolume, 1.0f);
  EXPECT_FALSE(rows[0].playAndLoopOnStart);
  EXPECT_EQ(rows[0].audioClip, nullptr);
  EXPECT_EQ(rows[1].type, Type::Music);
  EXPECT_FLOAT_EQ(rows[1].clipVolume, 1.0f);
  EXPECT_TRUE(dir.Logged({"test row 0 is not an object"}));
  EXPECT_TRUE(dir.Logged({"test row 1: \"type\""}));
  // A document that is an array and not an object gives no rows instead of failing.
  EXPECT_TRUE(SoundTable::FromJson(nlohmann::json::array(), "test").empty());
}

}  // namespace
